#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The fanged stone head. With the ladder set up and the bird chased off, it lets go of the ferry's pole.
class Sceane_2_lvl_5_1 : public LayerOf<Sceane_2_lvl_5_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void chaseBird();
    void useLadder();
    void standLadderUp();
    void takePole();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    std::vector<Sprite*> teeth;
    std::vector<Sprite*> birdsGrain;
    Sprite* pole = nullptr;
    Sprite* ladder = nullptr;
    Sprite* bird = nullptr;
    ParticleEffect* birdMarker = nullptr;
    ParticleEffect* ladderMarker = nullptr;
};

}  // namespace game
