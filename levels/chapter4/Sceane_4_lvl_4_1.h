#pragma once

#include "levels/common/AssemblyPuzzle.h"
#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Hud.h"
#include "levels/common/JigsawIntro.h"

namespace game {

// The storeroom's torn picture: a jigsaw of four, out of which the pictured broom steps.
class Sceane_4_lvl_4_1 : public LayerOf<Sceane_4_lvl_4_1> {
public:
    // The values of Sceane_4_lvl_4_1_Task, which the storeroom reads too. Solving the jigsaw again lowers it.
    enum Task { kAssembled = 1, kBroomTaken };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void Go_to_Next();
    void takeBroom();
    const Node& hintTarget() const;

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow pointer{canvas};
    Hud hud{canvas};
    AssemblyPuzzle picture{canvas};
    JigsawIntro intro{canvas};
    Sprite* broom = nullptr;
};

}  // namespace game
