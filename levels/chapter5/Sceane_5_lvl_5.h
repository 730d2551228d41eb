#pragma once

#include "levels/common/ExitArrow.h"

namespace game {

// The Count's tomb. One arrow ends the story, and the levels can be played afresh.
class Sceane_5_lvl_5 : public LayerOf<Sceane_5_lvl_5> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void shoot();
    void end_Story();

    Canvas canvas{*this};
    ExitArrow exit{canvas};
    Sprite* vampire = nullptr;
    Sprite* bowString = nullptr;
    Sprite* arrow = nullptr;
    Sprite* message = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
