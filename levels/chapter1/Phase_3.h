#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// Case 2: the stable yard. The horse lets no one near until the cart has been looked into. Having been in both
// close-ups closes the case, whatever was done there.
class Phase_3 : public LayerOf<Phase_3> {
public:
    // The values of Phase_3_Get_Hint_1 and of Phase_3_Get_Hint_2, which the close-ups record too.
    enum Horse { kHorseNotVisited = 1, kLadderGained };
    enum Cart { kHorseRefused = 1, kCartEntered, kCartSearched };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void approachHorse();
    void openCart();
    void swapHookForLadder();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    Sprite* hook = nullptr;
    Sprite* ladder = nullptr;
    Sprite* horseSpot = nullptr;
    Sprite* cartSpot = nullptr;
    ParticleEffect* cartMarker = nullptr;
};

}  // namespace game
