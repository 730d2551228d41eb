#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The gallery. Once its broken horse statue is whole again, the handle on the wall lifts the portcullis.
class Sceane_3_lvl_2 : public LayerOf<Sceane_3_lvl_2> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void set_Puzzal();
    void liftPortcullis();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    std::vector<Sprite*> horsePieces;
    Sprite* handle = nullptr;
    Sprite* portcullis = nullptr;
    ParticleEffect* horseMarker = nullptr;
    ParticleEffect* handleMarker = nullptr;
};

}  // namespace game
