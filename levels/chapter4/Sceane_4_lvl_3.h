#pragma once

#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The Count's study. The second sign lies in a box by the fire. There is no way back from here.
class Sceane_4_lvl_3 : public LayerOf<Sceane_4_lvl_3> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void showBoxOpen();

    Canvas canvas{*this};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    Sprite* openBox = nullptr;
    Sprite* closedBox = nullptr;
    Sprite* sign = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
