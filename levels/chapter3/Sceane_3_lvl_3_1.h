#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/TwoWaveSearch.h"

namespace game {

// The jewel box, close up: a search that turns up the jewel for the vault's safe. Both ways out lead to the vault.
class Sceane_3_lvl_3_1 : public LayerOf<Sceane_3_lvl_3_1> {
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
