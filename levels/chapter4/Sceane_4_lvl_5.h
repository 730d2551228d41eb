/*
 * Declares a scene built around two small groups, planks and signs, each item pairing a draggable
 * sprite with a fixed one that it replaces or is replaced by. The saved progress is kept outside
 * the class, so the members hold just what is on screen during the current visit.
 */
#pragma once

#include <array>

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The chasm. Two planks mend the bridge, the three signs go into the stone beyond, and the crystal opens the gate.
class Sceane_4_lvl_5 : public LayerOf<Sceane_4_lvl_5> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    struct Plank {
        // The plank as it is found; pickUp locks it when the carried one takes over.
        Sprite* lying = nullptr;
        Draggable carried;
        ParticleEffect* marker = nullptr;
    };
    struct Sign {
        Draggable carried;
        // The sign as it looks in the stone, at a fixed place and hidden by scale 0 until
        // setInStone.
        Sprite* set = nullptr;
    };

    void restoreView();
    void pickUp(Plank& plank);
    void setInStone(Sign& sign);
    void openGate();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    // The order counts: the step, slot and rest tables in the source file are indexed by the same
    // positions.
    std::array<Plank, 2> planks;
    std::array<Sign, 3> signs;
    Sprite* gate = nullptr;
    Sprite* darkness = nullptr;
    Sprite* crystal = nullptr;
    Sprite* stone = nullptr;
    Sprite* gap = nullptr;
    ParticleEffect* bothPlanksMarker = nullptr;
    ParticleEffect* signMarker = nullptr;
    ParticleEffect* crystalMarker = nullptr;
};

}  // namespace game
