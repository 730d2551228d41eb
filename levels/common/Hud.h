#pragma once

#include "levels/common/Canvas.h"
#include "levels/common/Sound.h"

namespace game {

constexpr Spot kLeftFrame{115, 50}, kRightFrame{905, 50}, kPanel{510, 65};

// How everything on the strip comes to its place.
Action stripEntrance(Spot place);
// Adds a sprite below the screen that rises to `placement`.
Sprite* addRising(Canvas& canvas, const std::string& image, Placement placement);
void addButtonFrame(Canvas& canvas, Spot at, int z);

// The inspector's casebook. Leafing through it is all it does.
struct Journal {
    void tap(Point touch, TapSound sound = click);

    Sprite* book = nullptr;
};

// The strip along the bottom of a room: two frames with the journal and a hint device, and the inventory panel.
class Hud {
public:
    explicit Hud(Canvas& canvas) : canvas(canvas) {}

    void addClockStrip() { addRoomStrip("Clock_101.png"); }
    void addHintButtonStrip() { addRoomStrip("hint.png"); }
    // The hint button on the left, the journal on the right.
    void addJigsawStrip();

    // The free hint button answers every tap once the strip has risen. Gives the hint it sent, if any.
    Node* giveFreeHint(Point touch, const Node& target, TapSound sound = click);
    // The one-shot hint button: true, with a click, once a visit.
    bool spendOneShotHint(Point touch);

    Journal journal;
    Sprite* hintDevice = nullptr;

private:
    void addFramesAndPanel();
    void addRoomStrip(const std::string& deviceImage);

    Canvas& canvas;
};

}  // namespace game
