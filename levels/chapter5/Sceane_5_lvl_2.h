#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The cloister: nothing to do but walk on to the well.
class Sceane_5_lvl_2 : public LayerOf<Sceane_5_lvl_2> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
};

}  // namespace game
