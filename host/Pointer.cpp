/*
 * Turns SDL mouse events into press, drag and release calls on the stage, holding back just the
 * latest move until deliverMove passes it on.
 */
#include "host/Pointer.h"

namespace host {

void Pointer::handle(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION && isDown) {
        move = inView(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !isDown) {
        const engine::Point touch = inView(event.button.x, event.button.y);
        // The black bars round the picture are not part of the game.
        isDown = engine::Box{0, 0, stage.visibleSize().width, stage.visibleSize().height}.contains(touch);
        if (isDown) stage.press(touch);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && isDown) {
        // A waiting move goes out first, so that the stage gets the drag before the release that
        // ends it.
        deliverMove();
        isDown = false;
        stage.release(inView(event.button.x, event.button.y));
    }
}

void Pointer::deliverMove() {
    if (move) stage.drag(*move);
    move.reset();
}

}  // namespace host
