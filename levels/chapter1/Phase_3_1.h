#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Draggable.h"

namespace game {

// The horse, close up. The hook pulls a ladder free; the yard counts the ladder as gained from the moment of entry.
class Phase_3_1 : public LayerOf<Phase_3_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void pullLadderFree();
    void go_to_pahse_3();

    Canvas canvas{*this};
    BackButton back{canvas};
    Draggable hook;
    Sprite* caughtLadder = nullptr;
    Sprite* gainedLadder = nullptr;
    Sprite* hungHook = nullptr;
    Sprite* target = nullptr;
};

}  // namespace game
