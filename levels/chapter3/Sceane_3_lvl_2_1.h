#pragma once

#include "levels/common/AssemblyPuzzle.h"
#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/Hud.h"
#include "levels/common/JigsawIntro.h"

namespace game {

// The horse statue: a jigsaw of seven, and then a fitting to set on the finished horse.
class Sceane_3_lvl_2_1 : public LayerOf<Sceane_3_lvl_2_1> {
public:
    // The values of Sceane_3_lvl_2_1_Task, which the gallery reads too.
    enum Task { kAssembled = 1, kFitted };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    const Node& hintTarget() const;

    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    AssemblyPuzzle horse{canvas};
    JigsawIntro intro{canvas};
    Draggable fitting;
    Sprite* mount = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
