/*
 * Builds the strip at the bottom of the screen and answers taps on its book and hint device. Its
 * parts are added through addRising() and share one entrance, so parts added together arrive
 * together, 1.3 s later.
 */
#include "levels/common/Hud.h"

#include <utility>

#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {

Action stripEntrance(Spot place) {
    return sequence({delay(0.3), easeBackInOut(moveTo(1.0, place))});
}

Sprite* addRising(Canvas& canvas, const std::string& image, Placement placement) {
    // Takes the final place out of the placement and puts a start below the screen in, at the same
    // x: kPanel {510, 65} starts at {510, -100}.
    const Spot place = std::exchange(placement.at, {placement.at.x, -100});
    Sprite* sprite = canvas.sprite(image, placement);
    sprite->run(stripEntrance(place));
    return sprite;
}

void addButtonFrame(Canvas& canvas, Spot at, int z) {
    addRising(canvas, "book_btn.png", {.at = at, .scale = 1.3, .z = z});
}

void Journal::tap(Point touch, TapSound sound) {
    if (!isIdleAndHit(*book, touch)) return;
    sound();
    book->run(frames("book_%d.png", 18, 0.2));
}

void Hud::addFramesAndPanel() {
    addButtonFrame(canvas, kLeftFrame, 0);
    addButtonFrame(canvas, kRightFrame, 0);
    addRising(canvas, "Final_Panal_Bg.png", {.at = kPanel, .scale = {1.5, 1.3}});
}

void Hud::addRoomStrip(const std::string& deviceImage) {
    addFramesAndPanel();
    // Waiting opacity keeps the device closed to the callers that test for Ready, until something
    // such as HintClock::makeReady() changes it.
    hintDevice = addRising(canvas, deviceImage, {.at = kRightFrame, .opacity = Opacity::Waiting});
    journal.book = addRising(canvas, "book_1.png", {.at = kLeftFrame, .scale = 1.3});
}

void Hud::addJigsawStrip() {
    addFramesAndPanel();
    hintDevice = addRising(canvas, "hint.png", {.at = kLeftFrame, .scale = 1.3});
    journal.book = addRising(canvas, "book_1.png", {.at = kRightFrame, .scale = 1.3});
}

Node* Hud::giveFreeHint(Point touch, const Node& target, TapSound sound) {
    if (!isIdleAndHit(*hintDevice, touch)) return nullptr;
    sound();
    return sendHint(canvas, *hintDevice, target);
}

bool Hud::spendOneShotHint(Point touch) {
    if (hintDevice->opacity != Opacity::Ready || !isIdleAndHit(*hintDevice, touch)) return false;
    // Spent is not Ready, so the test above refuses the next tap without a separate flag.
    hintDevice->opacity = Opacity::Spent;
    click();
    return true;
}

}  // namespace game
