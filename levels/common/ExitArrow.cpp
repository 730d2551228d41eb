/*
 * Adds an arrow at scale 0 and later runs the pulse that was chosen with it, so an add call must
 * come before reveal() or unlock().
 */
#include "levels/common/ExitArrow.h"

#include "levels/common/Motion.h"
#include "levels/common/Touch.h"

namespace game {

void ExitArrow::addBeacon(const std::string& image, Spot at) {
    sprite = canvas.sprite(image, {.at = at, .scale = 0, .z = 50, .visible = false});
    pulse = beaconPulse;
}

void ExitArrow::addNodding(const std::string& image, Spot at, int z) {
    sprite = canvas.sprite(image, {.at = at, .scale = 0, .z = z});
    pulse = backButtonPulse;
}

void ExitArrow::reveal() {
    sprite->show();
    // A running pulse is kept, since a second one would work on the same scale.
    if (!isPulsing()) sprite->run(pulse());
}

void ExitArrow::unlock() {
    if (!isPulsing()) game::unlock(*sprite);
    reveal();
}

bool ExitArrow::tap(Point touch, TapSound sound) const {
    if (!isHit(*sprite, touch)) return false;
    sound();
    return true;
}

}  // namespace game
