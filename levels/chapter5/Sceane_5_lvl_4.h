#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The walled-up crypt. With the bow in hand, the skull set into its niche brings the wall down.
class Sceane_5_lvl_4 : public LayerOf<Sceane_5_lvl_4> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    Draggable skull;
    Sprite* wall = nullptr;
    Sprite* bow = nullptr;
    Sprite* niche = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
