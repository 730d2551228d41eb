#pragma once

#include "levels/common/AssemblyPuzzle.h"
#include "levels/common/BackButton.h"
#include "levels/common/Hud.h"
#include "levels/common/JigsawIntro.h"

namespace game {

// The armoury: head and haft make the axe that opens the chapel.
class Sceane_4_lvl_7 : public LayerOf<Sceane_4_lvl_7> {
public:
    // The values of Sceane_4_lvl_7_Task, which the hall and the chasm read too. Making the axe again lowers it.
    enum Task { kInPieces, kAssembled, kAxeTaken };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void takeAxe();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    AssemblyPuzzle axe{canvas};
    JigsawIntro intro{canvas};
};

}  // namespace game
