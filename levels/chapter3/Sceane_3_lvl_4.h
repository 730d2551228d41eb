#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/Hud.h"
#include "levels/common/WipeAway.h"

namespace game {

// The roped passage. Sawing through the rope opens the way up to the forge; the axe made there breaks the way on.
// The clock gives no hints here.
class Sceane_3_lvl_4 : public LayerOf<Sceane_3_lvl_4> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    WipeAway rope{.opacityPerMove = 1};
    Draggable& knife = rope.tool;
    Draggable axe;
    Sprite* upArrow = nullptr;
    Sprite* barrier = nullptr;
    ParticleEffect* knifeMarker = nullptr;
    ParticleEffect* axeMarker = nullptr;
};

}  // namespace game
