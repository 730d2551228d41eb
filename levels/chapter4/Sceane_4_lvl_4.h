#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The storeroom. A torn picture in the box opens a jigsaw; solving that loosens the third sign from the wall.
class Sceane_4_lvl_4 : public LayerOf<Sceane_4_lvl_4> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void showBoxOpen();
    void takeSign();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    Sprite* closedBox = nullptr;
    Sprite* openBox = nullptr;
    Sprite* sign = nullptr;
    Sprite* sticker = nullptr;
    ParticleEffect* signMarker = nullptr;
};

}  // namespace game
