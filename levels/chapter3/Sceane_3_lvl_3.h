#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"
#include "levels/common/WipeAway.h"

namespace game {

// The treasure vault. The jewel from the box opens a safe with a knife in it; then the broom clears the spider's net.
class Sceane_3_lvl_3 : public LayerOf<Sceane_3_lvl_3> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void restoreView();
    void dragJewel(Point touch);
    void showSafeOpen();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    WipeAway net{.opacityPerMove = 5};
    Draggable& broom = net.tool;
    Draggable jewel;
    Sprite* box = nullptr;
    Sprite* knife = nullptr;
    Sprite* closedSafe = nullptr;
    Sprite* openSafe = nullptr;
    Sprite* socket = nullptr;
    ParticleEffect* boxMarker = nullptr;
    ParticleEffect* jewelMarker = nullptr;
    ParticleEffect* broomMarker = nullptr;
};

}  // namespace game
