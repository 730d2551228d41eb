#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"

namespace game {

// The rubbish loft. The broom sweeps a heap aside, and under it lies the key of the hall's second door.
// The clock gives no hints here.
class Sceane_4_lvl_6 : public LayerOf<Sceane_4_lvl_6> {
public:
    // The values of Sceane_4_lvl_6_Task, which the hall reads too.
    enum Task { kBroomPlaced = 1, kKeyTaken };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void standBroomUp();
    void sweep();
    void takeKey();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    Draggable broom;
    std::vector<Sprite*> rubbish;
    Sprite* key = nullptr;
    Sprite* standingBroom = nullptr;
    Sprite* heap = nullptr;
    ParticleEffect* broomMarker = nullptr;
    ParticleEffect* keyMarker = nullptr;
};

}  // namespace game
