#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/TwoWaveSearch.h"

namespace game {

// The landing stage under the Count's house: a search that turns up a broom.
class Sceane_3_lvl_1 : public LayerOf<Sceane_3_lvl_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    Canvas canvas{*this};
    BackButton back{canvas};
    TwoWaveSearch search{canvas};
};

}  // namespace game
