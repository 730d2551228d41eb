#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/HintClock.h"
#include "levels/common/Hud.h"

namespace game {

// The lodge door. It needs its handle, and the key from the flower pot; the ladder is taken along on the way.
// The steps can be done in any order, so each key only rises.
class Sceane_2_lvl_2 : public LayerOf<Sceane_2_lvl_2> {
public:
    // The values of Sceane_2_lvl_2_Get_Hint_1, the last of which the flower pot records.
    enum Finds { kNothingFound = 1, kLadderFound, kKeyFound };

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void restoreView();
    void lookIntoPot();
    void takeLadder();
    void fitHandle();
    void showDoorOpen();
    void giveHint();

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Hud hud{canvas};
    HintClock clock{canvas, hud, HintClock::kFullCountdown};
    Draggable handle;
    Draggable key;
    Sprite* closedDoor = nullptr;
    Sprite* openDoor = nullptr;
    Sprite* fittedHandle = nullptr;
    Sprite* flowerPot = nullptr;
    Sprite* ladder = nullptr;
    Sprite* doorLock = nullptr;
    ParticleEffect* potMarker = nullptr;
    ParticleEffect* ladderMarker = nullptr;
    ParticleEffect* sideMarker = nullptr;
};

}  // namespace game
