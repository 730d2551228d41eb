#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Stage.h"

namespace host {

// Turns the left mouse button into the game's one touch. SDL reports the first finger as that button too.
class Pointer {
public:
    explicit Pointer(engine::Stage& stage) : stage(stage) {}

    void handle(const SDL_Event& event);
    // Called once a frame. Wiping counts moves, so a fast mouse must not give more of them than a slow one.
    void deliverMove();

private:
    engine::Point inView(int x, int y) const { return engine::Point(x, stage.visibleSize().height - y); }

    engine::Stage& stage;
    bool isDown = false;
    std::optional<engine::Point> move;
};

}  // namespace host
