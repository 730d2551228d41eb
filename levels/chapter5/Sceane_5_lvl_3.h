#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The ossuary. Chisel and hammer break a coffin; the arrow comes out of its skeleton, and the skull goes along too.
// The journal stays shut.
class Sceane_5_lvl_3 : public LayerOf<Sceane_5_lvl_3> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void liftLid();
    void takeUp(Draggable& tool);
    bool putIn(Draggable& tool, Point touch, Spot rest);
    void showBoxBroken();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    Draggable chisel;
    Draggable hammer;
    ParticleEffect* smoke = nullptr;
    Sprite* closedBox = nullptr;
    Sprite* openBox = nullptr;
    Sprite* brokenBox = nullptr;
    Sprite* skeleton = nullptr;
    Sprite* inside = nullptr;
    Sprite* arrow = nullptr;
    Sprite* skull = nullptr;
    ParticleEffect* boxMarker = nullptr;
    ParticleEffect* skeletonMarker = nullptr;
};

}  // namespace game
