#pragma once

#include "levels/common/Draggable.h"

namespace game {

// An obstacle that fades as a tool is scrubbed over it. Moves count, not time or distance.
struct WipeAway {
    // True for a touch on the tool, as long as there is something left to wipe.
    bool isToolHit(Point touch) const;
    // True for the move that clears the obstacle; the tool is then used up.
    bool wipe(Point touch);

    int opacityPerMove;
    Sprite* obstacle = nullptr;
    Draggable tool{};
};

}  // namespace game
