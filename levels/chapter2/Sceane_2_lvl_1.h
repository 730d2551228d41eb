#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/TwoWaveSearch.h"

namespace game {

// The snowed-in graveyard: a search that turns up the handle of the lodge door. Its progress is the level counter,
// so it stays solved even when the story starts over.
class Sceane_2_lvl_1 : public LayerOf<Sceane_2_lvl_1> {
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
