#pragma once

#include "levels/common/AssemblyPuzzle.h"
#include "levels/common/BackButton.h"
#include "levels/common/Hud.h"
#include "levels/common/JigsawIntro.h"

namespace game {

// Case 4: the gate's broken seal, a jigsaw of nine. Its middle piece, won from the cart, lies small on the panel.
class Phase_5 : public LayerOf<Phase_5> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void go_to_Next_lavel();
    void passThrough();

    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    AssemblyPuzzle seal{canvas};
    JigsawIntro intro{canvas};
    ParticleEffect* marker = nullptr;
};

}  // namespace game
