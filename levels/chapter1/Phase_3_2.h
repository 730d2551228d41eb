#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Search.h"

namespace game {

// The cart, close up: a search that turns up the missing piece of the gate's seal.
class Phase_3_2 : public LayerOf<Phase_3_2> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void Evidance_Find();

    Canvas canvas{*this};
    BackButton back{canvas};
    Search search{canvas};
};

}  // namespace game
