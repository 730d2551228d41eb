#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The vestry behind the broken door. A chisel lies there; taking it opens the way on. The clock gives no hints here.
class Sceane_5_lvl_1_2 : public LayerOf<Sceane_5_lvl_1_2> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    Sprite* chisel = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
