/*
 * Answers the tap that finds an object, and refuses later ones through the found flag.
 */
#include "levels/common/HiddenObject.h"

#include "levels/common/Motion.h"
#include "levels/common/Touch.h"

namespace game {

Action foundShrink() {
    // The wait and four steps take 0.5 s in all.
    return sequence({delay(0.1), scaleSteps(0.1, scaled, {0.9, 0.6, 0.3, 0})});
}

bool HiddenObject::tap(Point touch, TapSound sound) {
    if (found || !isHit(*sprite, touch)) return false;
    sound();
    found = true;
    icon->opacity = Opacity::Ready;
    sprite->run(shrink);
    icon->run(iconShrink);
    return true;
}

}  // namespace game
