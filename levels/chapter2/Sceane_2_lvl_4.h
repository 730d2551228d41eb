#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/TwoWaveSearch.h"

namespace game {

// The boatyard in the rain: a search that turns up a cutter.
class Sceane_2_lvl_4 : public LayerOf<Sceane_2_lvl_4> {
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
