/*
 * Judges taps against plain nodes. A hit means that the point lies in the node's box, and opacity
 * doubles as the press state: pressOnce moves a node from Ready to Waiting, so it refuses further
 * presses until its opacity is set to Ready again.
 */
#include "levels/common/Touch.h"

namespace game {

bool isHit(const Node& node, Point touch) {
    return node.box().contains(touch);
}

bool isReadyAndHit(const Node& node, Point touch) {
    return isHit(node, touch) && node.opacity == Opacity::Ready;
}

bool isIdleAndHit(const Node& node, Point touch) {
    return isHit(node, touch) && node.runningActions() == 0;
}

bool pressOnce(Node& node, Point touch) {
    if (!isReadyAndHit(node, touch)) return false;
    node.opacity = Opacity::Waiting;
    return true;
}

void lock(Node& node) {
    // A box without area contains no point, so isHit then fails.
    node.scale = absolute(0);
}

void unlock(Node& node) {
    node.scale = scaled(1);
}

void logTouchEnd(Point touch) {
    debugLog("Toched Ended...:Point(POSX*%3.0f,POSY*%3.0f)", touch.x, touch.y);
}

void logJigsawTouchEnd(Point touch) {
    debugLog("Point(POSX*%f,POSY*%f);", touch.x, touch.y);
}

void logPageTouchEnd(Point touch) {
    debugLog("Width=%f", touch.x);
    debugLog("Height=%f", touch.y);
}

}  // namespace game
