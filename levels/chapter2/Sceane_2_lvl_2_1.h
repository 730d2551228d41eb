#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Hud.h"
#include "levels/common/UncoverDrag.h"

namespace game {

// The flower pot, close up. Rummaging among the flowers frees the key of the lodge door.
class Sceane_2_lvl_2_1 : public LayerOf<Sceane_2_lvl_2_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    Hud hud{canvas};
    UncoverDrag flowers;
    Sprite* key = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
