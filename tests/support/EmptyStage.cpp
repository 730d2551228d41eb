/*
 * Gives engine tests a small stage with three plain pictures, written to a scratch folder before
 * the first scene runs.
 */
#include "tests/support/EmptyStage.h"

namespace test {

bool Witness::setUp() {
    listenForTouches();
    return true;
}

bool Witness::touchBegan(engine::Point) {
    heard += "b";
    // The callback runs before claims is read, so it can still change the answer to this very
    // touch.
    if (onTouch) onTouch();
    return claims;
}

EmptyStage::EmptyStage() {
    assets.writePng("red.png", 20, 10, {255, 0, 0});
    assets.writePng("green.png", 20, 10, {0, 255, 0});
    assets.writePng("blue.png", 20, 10, {0, 0, 255});
    stage.view = engine::View{"test", {100, 100}};
    stage.runFirstScene(Witness::createScene());
}

void EmptyStage::pass(int frames) {
    while (frames-- > 0) device.frame();
}

engine::Sprite& EmptyStage::addSprite(const std::string& file, double x, double y, int z) {
    auto* sprite = layer().add<engine::Sprite>(z, file);
    sprite->position = engine::Point(x, y);
    return *sprite;
}

}  // namespace test
