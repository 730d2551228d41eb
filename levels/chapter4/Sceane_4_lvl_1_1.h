#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The hall with two doors, round which the chapter turns. The first leads to the rooms that yield the second key,
// the second to the axe; with the axe, the way to the chapel opens.
class Sceane_4_lvl_1_1 : public LayerOf<Sceane_4_lvl_1_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void restoreView();
    bool turnKey(Draggable& key, const Node& doorLock, Point touch);
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow firstArrow{canvas};
    ExitArrow secondArrow{canvas};
    ExitArrow chapelArrow{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, 0};
    Draggable firstKey;
    Draggable secondKey;
    Sprite* firstDoor = nullptr;
    Sprite* secondDoor = nullptr;
    Sprite* firstLock = nullptr;
    Sprite* secondLock = nullptr;
    ParticleEffect* marker = nullptr;
};

}  // namespace game
