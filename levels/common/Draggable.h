#pragma once

#include "levels/common/Canvas.h"

namespace game {

// An item that is used by dragging it onto its place. The scene selects it when a touch begins on it.
struct Draggable {
    Sprite* operator->() const { return sprite; }
    Sprite& operator*() const { return *sprite; }

    // Takes a selected item to the finger. True, and the end of the selection, the moment it meets the target:
    // the player need not let go.
    bool dragOnto(const Node& target, Point touch);
    // Puts a selected item back. It stays selected, so the next drag, from anywhere, picks it up again.
    bool release(Spot home);

    Sprite* sprite = nullptr;
    bool selected = false;
};

// A clear sprite behind the scenery, as a hotspot or a place to drop things on.
Sprite* addUnseenArea(Canvas& canvas, const std::string& image, Spot at, Zoom scale = 1);

}  // namespace game
