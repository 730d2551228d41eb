#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"
#include "levels/common/UncoverDrag.h"

namespace game {

// The rockfall beyond the door. Shifting the stones opens the way down, whether or not the ladder under them is taken.
class Sceane_2_lvl_3_1 : public LayerOf<Sceane_2_lvl_3_1> {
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
    UncoverDrag stones;
    Sprite* ladder = nullptr;
};

}  // namespace game
