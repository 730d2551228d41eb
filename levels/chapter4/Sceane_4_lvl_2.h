/*
 * Declares a scene whose state lives partly in two saved keys outside it and partly in sprites
 * that setUp creates. Each Half ties one key to its sprite and places, so the methods can treat
 * both halves in one loop.
 */
#pragma once

#include <array>

#include "app/state/Progress.h"
#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The idol. With both halves of its diamond in the socket, the next touch parts the stones and bares the first sign.
class Sceane_4_lvl_2 : public LayerOf<Sceane_4_lvl_2> {
public:
    // Static, so it can be asked without an instance of the scene; it reads the two keys and does
    // not restore them first.
    static bool isSignTaken();

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    struct Half {
        // A reference to the global key, so recording through it changes what isSignTaken sees.
        Progress& progress;
        Spot slot, seat;
        Draggable item{};
        ParticleEffect* marker = nullptr;
    };

    void restoreView();
    void openSocket();
    void partStones(double seconds);
    void takeSign();
    void dropWall();
    void giveHint();

    // Must stay first: members are initialised in the order declared, and those below are built
    // from the canvas, the clock from hud as well.
    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    std::array<Half, 2> halves{
        {{Sceane_4_lvl_2_Task_1, {273, 60}, {367, 397}}, {Sceane_4_lvl_2_Task_2, {376, 60}, {381, 413}}}};
    Sprite* wall = nullptr;
    Sprite* sign = nullptr;
    Sprite* leftStone = nullptr;
    Sprite* rightStone = nullptr;
    Sprite* middleStone = nullptr;
    Sprite* socket = nullptr;
    Sprite* diamond = nullptr;
    ParticleEffect* stoneMarker = nullptr;
};

}  // namespace game
