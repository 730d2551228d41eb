#pragma once

#include "engine/Device.h"

namespace host {

// One line on standard error, after the program's name.
void complain(const std::string& message);

// The desktop's log, and its ad helper, which has no network: it logs each call and shows nothing.
class Console : public engine::Log, public engine::Ads {
public:
    explicit Console(bool verbose) : verbose(verbose) {}

    void debug(const std::string& line) override;
    void system(const std::string& tag, const std::string& line) override { debug(tag + ": " + line); }
    void sceneRequested(const std::string& name, double) override { debug("scene: " + name); }

    void showBanner(int) override { debug("ad: banner"); }
    void hideBanner(int) override { debug("ad: hide"); }
    void showFullScreen() override { debug("ad: fullscreen"); }

private:
    bool verbose;
};

}  // namespace host
