#pragma once

#include "host/Headless.h"

namespace replay {

// A script line that makes no sense.
struct BadCommand : std::runtime_error {
    using runtime_error::runtime_error;
};

// A sprite, image button or particle effect of the running scene, in design units.
struct NodeInfo {
    std::string file;
    double x, y, width, height;
    int z, opacity;
    bool visible;
};

std::vector<NodeInfo> listNodes(engine::Stage& stage);

// The real game on the headless device, driven by the commands of tools/replay/README.md. Points are design points.
class Replay {
public:
    // Launches the game.
    Replay(engine::Size size, const std::filesystem::path& save, host::Headless::Reporter reporter);

    // Carries out one line of a script. False if it held no command.
    bool execute(const std::string& line);

    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    void tap(double x, double y);
    void wait(double seconds);
    void set(const std::string& key, int value);
    int get(const std::string& key) const;
    void enter(const std::string& sceneClass);
    void shot(const std::filesystem::path& file);
    std::string scene() { return device.stage.runningScene().name(); }

    host::Headless device;

private:
    void reportNodes();

    host::Headless::Reporter report;
};

}  // namespace replay
