/*
 * Drags loose covers about and counts how often they are handled. The fifth press that counts
 * frees the item; pressing one cover repeatedly adds up just like pressing several.
 */
#include "levels/common/UncoverDrag.h"

#include "levels/common/Touch.h"

namespace game {

void UncoverDrag::press(Point touch, const std::function<bool(int)>& counts) {
    for (size_t index = 0; index < covers.size(); ++index) {
        if (!isHit(*covers[index], touch)) continue;
        held = covers[index];
        if (counts(index + 1)) ++handled;
    }
}

void UncoverDrag::drag(Point touch) {
    if (held) held->position = touch;
}

void UncoverDrag::release(Point touch) {
    for (const Sprite* cover : covers)
        if (isHit(*cover, touch)) held = nullptr;
}

}  // namespace game
