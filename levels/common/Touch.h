// Anything tappable is an ordinary node: its box is its touch area, and its opacity is its state.
#pragma once

#include "levels/common/Canvas.h"

namespace game {

// The first three look all but the same on the screen.
struct Opacity {
    static constexpr int Ready = 255;    // answers a tap
    static constexpr int Waiting = 250;  // pressed, used, or not yet ready
    static constexpr int Spent = 200;    // shut for the whole visit
    static constexpr int Dimmed = 100;
};

// A hidden node is hit like any other; only scale 0 takes it out of play.
bool isHit(const Node& node, Point touch);
bool isReadyAndHit(const Node& node, Point touch);
bool isIdleAndHit(const Node& node, Point touch);
// True for a hit on a ready node, which then waits until something makes it ready again.
bool pressOnce(Node& node, Point touch);

void lock(Node& node);
void unlock(Node& node);

// The debug lines at the end of a touch: in the levels, in the jigsaws, and on the title and story pages.
void logTouchEnd(Point touch);
void logJigsawTouchEnd(Point touch);
void logPageTouchEnd(Point touch);

}  // namespace game
