#pragma once

#include "levels/common/AssemblyPuzzle.h"
#include "levels/common/BackButton.h"
#include "levels/common/JigsawIntro.h"

namespace game {

// The forge: a jigsaw of eight that makes the axe for the roped passage.
class Sceane_3_lvl_5 : public LayerOf<Sceane_3_lvl_5> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void go_to_Next_lavel();

    Canvas canvas{*this};
    BackButton back{canvas};
    AssemblyPuzzle axe{canvas};
    JigsawIntro intro{canvas};
};

}  // namespace game
