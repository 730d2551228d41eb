/*
 * Moves a selected item with the finger until its box meets the target's.
 */
#include "levels/common/Draggable.h"

namespace game {

bool Draggable::dragOnto(const Node& target, Point touch) {
    if (!selected) return false;
    sprite->position = touch;
    // Meeting the target clears the selection, so a later release() leaves the item there.
    selected = !sprite->box().overlaps(target.box());
    return !selected;
}

bool Draggable::release(Spot home) {
    if (selected) sprite->position = home;
    return selected;
}

Sprite* addUnseenArea(Canvas& canvas, const std::string& image, Spot at, Zoom scale) {
    return canvas.sprite(image, {.at = at, .scale = scale, .z = -1});
}

}  // namespace game
