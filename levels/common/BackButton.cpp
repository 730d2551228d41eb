/*
 * Runs the button's pulse from the moment it is added, and answers an accepted press with one
 * sound.
 */
#include "levels/common/BackButton.h"

#include "levels/common/Motion.h"
#include "levels/common/Touch.h"

namespace game {

void BackButton::addPulsing(const std::string& image, Spot at, int z) {
    sprite = canvas.sprite(image, {.at = at, .z = z});
    sprite->run(backButtonPulse());
}

bool BackButton::press(Point touch, TapSound sound) {
    if (!pressOnce(*sprite, touch)) return false;
    sound();
    return true;
}

}  // namespace game
