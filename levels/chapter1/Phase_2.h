#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/Search.h"

namespace game {

// Case 1: a search of the riverside dump, which turns up a hook. Once later cases are open it can be played again.
class Phase_2 : public LayerOf<Phase_2> {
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
