/*
 * Declares a scene whose touch handlers share the draggable cutter and the sprites that setUp
 * creates.
 */
#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The overgrown granary. Cutting down the rope and then stirring the grain shows the way down.
class Sceane_2_lvl_5 : public LayerOf<Sceane_2_lvl_5> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void Parrote_Animation();
    void Butterfly_Animation();
    void cutRope();
    void stirGrain();
    void giveHint();

    // Members are built in the order declared, so canvas must stay above those that take it, and
    // hud above clock, which takes both.
    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    Draggable cutter;
    // These stay null until setUp fills them in, so the other methods rely on it having run.
    Sprite* grain = nullptr;
    Sprite* rope = nullptr;
    Sprite* coiledRope = nullptr;
    Sprite* butterfly = nullptr;
    Sprite* parrot = nullptr;
    ParticleEffect* cutterMarker = nullptr;
    ParticleEffect* grainMarker = nullptr;
};

}  // namespace game
