#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/TwoWaveSearch.h"

namespace game {

// The dark hall, seen by lamplight until the eyes get used to it: a search that turns up the key of its first door.
class Sceane_4_lvl_1 : public LayerOf<Sceane_4_lvl_1> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void _lamp1();

    Canvas canvas{*this};
    BackButton back{canvas};
    TwoWaveSearch search{canvas};
    Sprite* lamp = nullptr;
    Sprite* veil = nullptr;
};

}  // namespace game
