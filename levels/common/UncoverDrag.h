#pragma once

#include "levels/common/Canvas.h"

namespace game {

// Loose things lying over a hidden item. Rummaging frees the item: where the covers end up does not matter.
class UncoverDrag {
public:
    // Every cover under the touch is handled, and the last is held. `counts` is told each one's number, from 1,
    // and says whether handling it counts.
    void press(
        Point touch, const std::function<bool(int)>& counts = [](int) { return true; });
    void drag(Point touch);
    // A touch that ends beside every cover leaves the held one held.
    void release(Point touch);
    bool isUncovered() const { return handled > 4; }

    std::vector<Sprite*> covers;

private:
    Sprite* held = nullptr;
    int handled = 0;
};

}  // namespace game
