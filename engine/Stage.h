#pragma once

#include <optional>
#include <random>

#include "engine/Application.h"
#include "engine/AssetCache.h"
#include "engine/Scene.h"

namespace engine {

// Bits per channel of the surface that the game is drawn on.
struct SurfaceAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

struct View {
    std::string name;
    Size size{1024, 768};
};

// Scene control: runs one scene at a time, changes scenes, and hands touches on. There is one stage at a time.
class Stage {
public:
    explicit Stage(Device device);
    Stage(const Stage&) = delete;
    ~Stage();

    void runFirstScene(ScenePtr scene);
    // Takes effect with the next frame: at once, or through a fade to black and back. Touches stop now.
    // Of two requests the later wins, also while the fade of the earlier one is under way.
    void replaceScene(ScenePtr scene, double fadeSeconds = 0);
    // During a fade, the scene being left.
    Scene& runningScene() { return *running; }
    bool isChangingScene() const { return requested || fade; }

    void stopFrameLoop() { looping = false; }
    void startFrameLoop() { looping = true; }
    bool isLooping() const { return looping; }

    void advance(double seconds);
    void draw();

    void press(Point touch);
    void drag(Point touch) { running->drag(touch); }
    void release(Point touch) { running->release(touch); }

    Size visibleSize() const { return view->size; }
    // The same run of the game gives the same seeds.
    unsigned nextSeed() { return seeds(); }

    const Device device;
    AssetCache assets{device};
    std::unique_ptr<Application> application;
    std::optional<View> view;
    SurfaceAttributes surfaceAttributes;
    double frameInterval = 1.0 / 60;
    bool showsFrameRate = false;

private:
    struct Change {
        bool isPastMiddle() const { return elapsed >= seconds / 2; }
        double darkness() const;

        ScenePtr scene;
        double seconds;
        double elapsed = 0;
    };

    void beginRequestedChange();

    ScenePtr running;
    std::optional<Change> requested, fade;
    bool looping = true;
    std::mt19937 seeds;
};

Stage& stage();

// A line for the debug log, formatted like printf.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

}  // namespace engine
