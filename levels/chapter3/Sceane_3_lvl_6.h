#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The stair down into the dark. No one goes on without the lamp. The clock stands still and gives hints for free.
class Sceane_3_lvl_6 : public LayerOf<Sceane_3_lvl_6> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void takeLamp();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    Sprite* lamp = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
