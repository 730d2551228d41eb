#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// Case 3: the keeper's door. An apple lures the bird away from the door handle, which then goes into the keyhole.
class Phase_4 : public LayerOf<Phase_4> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void giveApple();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown, {.secondsPerImage = 0.1, .secondsPerTick = 0.1}};
    Draggable handle;
    Sprite* apple = nullptr;
    Sprite* bird = nullptr;
    Sprite* birdsHandle = nullptr;
    Sprite* keyhole = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
