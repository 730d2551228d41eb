#pragma once

#include <gmock/gmock.h>

#include "tests/support/Scratch.h"

namespace test {

// A screen that notes its touches, and claims them unless told otherwise.
struct Witness : engine::LayerOf<Witness> {
    bool setUp() override;
    bool touchBegan(engine::Point) override;
    void touchMoved(engine::Point touch) override { heard += "m" + std::to_string(int(touch.x)); }
    void touchEnded(engine::Point) override { heard += "e"; }

    std::string heard;
    bool claims = true;
    std::function<void()> onTouch;
};

// The engine without the game: a 100 x 100 view running a Witness, and "red.png", "green.png" and "blue.png",
// each 20 x 10.
class EmptyStage : public testing::Test {
protected:
    EmptyStage();

    void pass(int frames);
    // The colour on the screen at a point of the view.
    std::string colourAt(int x, int y) { return pixelAt(device.draw(), x, 100 - y); }
    Witness& layer() { return static_cast<Witness&>(stage.runningScene().layer); }
    engine::Sprite& addSprite(const std::string& file, double x, double y, int z = 0);

    Scratch assets;
    host::Headless device{{100, 100}, {}, assets.folder, [](const std::string&) {}};
    engine::Stage& stage = device.stage;
};

}  // namespace test
