#pragma once

#include "levels/common/Canvas.h"

namespace game {

// The open gate in the hill, between the valley and the graveyard.
class Phase_6 : public LayerOf<Phase_6> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    Sprite* arrowToMap = nullptr;
    Sprite* doorButton = nullptr;
};

}  // namespace game
