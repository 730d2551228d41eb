#include "host/Pointer.h"
#include "tests/support/EmptyStage.h"

struct Mouse : test::EmptyStage {
    void button(Uint32 type, int x, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = which;
        event.button.x = x;
        pointer.handle(event);
    }
    void moveThrough(std::initializer_list<int> xs) {
        for (const int x : xs) {
            SDL_Event event{};
            event.motion.type = SDL_MOUSEMOTION;
            event.motion.x = x;
            pointer.handle(event);
        }
    }

    host::Pointer pointer{stage};
};

TEST_F(Mouse, GivesAtMostOneMoveAFrameAndTheLastBeforeTheRelease) {
    moveThrough({1});
    button(SDL_MOUSEBUTTONDOWN, 2);
    pointer.deliverMove();
    moveThrough({3, 4, 5});
    pointer.deliverMove();
    pointer.deliverMove();
    moveThrough({6, 7});
    button(SDL_MOUSEBUTTONUP, 7);
    EXPECT_EQ(layer().heard, "bm5m7e");
}

TEST_F(Mouse, OtherButtonsAndTheBlackBarsAreNoTouch) {
    button(SDL_MOUSEBUTTONDOWN, 5, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, -5);
    moveThrough({20});
    button(SDL_MOUSEBUTTONUP, 20);
    EXPECT_EQ(layer().heard, "");
}
