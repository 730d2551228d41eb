/*
 * Each move that drags the tool onto the obstacle takes opacityPerMove off its opacity; at 0 or
 * below, the obstacle is locked and the tool hidden.
 */
#include "levels/common/WipeAway.h"

#include "levels/common/Touch.h"

namespace game {

bool WipeAway::isToolHit(Point touch) const {
    return obstacle->opacity > 0 && isHit(*tool, touch);
}

bool WipeAway::wipe(Point touch) {
    if (!tool.dragOnto(*obstacle, touch)) return false;
    obstacle->opacity -= opacityPerMove;
    debugLog("intersectsRect");
    tool.selected = obstacle->opacity > 0;
    if (tool.selected) return false;
    lock(*obstacle);
    tool->hide();
    return true;
}

}  // namespace game
