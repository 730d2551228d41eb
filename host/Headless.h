#pragma once

#include "engine/Stage.h"
#include "host/SaveFile.h"
#include "host/SdlGraphics.h"

namespace host {

// A device without a display or a loudspeaker, which reports what the game does with it, a line each.
// It reads the real assets, and draws only when asked for a screenshot.
class Headless : private engine::Audio, private engine::Store, private engine::Ads, private engine::Log {
public:
    using Reporter = std::function<void(const std::string& line)>;
    static constexpr double kFrameSeconds = 1.0 / 60;

    Headless(engine::Size size, const std::filesystem::path& saveFile, const std::filesystem::path& assets,
             Reporter reporter);

    void launchGame();
    void frame();
    // The frame as it stands, in RGBA.
    SDL_Surface& draw();

    double musicVolume = 1, effectsVolume = 1;

private:
    void playMusic(const std::string& file) override { report("music " + file); }
    void stopMusic() override { report("stop-music"); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void playEffect(const std::string& file, engine::EffectSettings settings) override;
    void stopEffects() override { report("stop-effects"); }
    void setEffectsVolume(double volume) override { effectsVolume = volume; }

    int readInt(const std::string& key) const override { return save.readInt(key); }
    void writeInt(const std::string& key, int value) override { save.writeInt(key, value); }
    void flush() override;

    void showBanner(int) override { report("ad banner"); }
    void hideBanner(int) override { report("ad hide"); }
    void showFullScreen() override { report("ad fullscreen"); }

    void debug(const std::string& line) override { report("log " + line); }
    void system(const std::string&, const std::string& line) override { debug(line); }
    void sceneRequested(const std::string& name, double fadeSeconds) override;

    engine::View view;
    Reporter report;
    Surface canvas;
    SdlGraphics graphics{SdlGraphics::Decoding::WhenDrawn};

public:
    SaveFile save;
    engine::Stage stage;
};

}  // namespace host
