#pragma once

#include <array>

#include "levels/common/Canvas.h"

namespace game {

// The valley in a storm. The level counter opens its four cases one by one, and an arrow marks the newest.
class Main_Level_1 : public LayerOf<Main_Level_1> {
public:
    // Starts loading the map's screen-sized pictures, which stay loaded while the result is held.
    static std::vector<TexturePtr> loadAhead();

    bool setUp() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void addStorm();
    void addValley();

    Canvas canvas{*this};
    std::array<Sprite*, 4> cases{};
};

}  // namespace game
