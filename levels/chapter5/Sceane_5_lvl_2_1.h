#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The well. The basket brings up a hammer, and has to on every visit. Neither journal nor clock answers here.
class Sceane_5_lvl_2_1 : public LayerOf<Sceane_5_lvl_2_1> {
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
    Draggable basket;
    Sprite* hammer = nullptr;
    Sprite* well = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
