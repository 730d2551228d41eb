#pragma once

#include "levels/common/Canvas.h"
#include "levels/common/Sound.h"

namespace game {

Action foundShrink();

// Something to find in a search, and the icon that lists it on the panel.
struct HiddenObject {
    // True for the touch that finds it; object and icon then shrink away.
    bool tap(Point touch, TapSound sound);

    Sprite* sprite;
    Sprite* icon;
    Action shrink = foundShrink();
    Action iconShrink = foundShrink();
    bool found = false;
};

}  // namespace game
