#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The chapel door, which yields to the axe. The clock gives no hints here.
class Sceane_5_lvl_1_1 : public LayerOf<Sceane_5_lvl_1_1> {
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
    Draggable axe;
    Sprite* openDoor = nullptr;
    Sprite* doorLock = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
