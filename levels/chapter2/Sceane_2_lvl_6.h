#pragma once

#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"

namespace game {

// The ferry. A spirit poles the inspector over the black lake while the scene fades.
class Sceane_2_lvl_6 : public LayerOf<Sceane_2_lvl_6> {
public:
    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void putAboard(const std::string& image, Spot at, double size);

    Canvas canvas{*this};
    BackButton back{canvas};
    ExitArrow exit{canvas};
    Sprite* boat = nullptr;
};

}  // namespace game
