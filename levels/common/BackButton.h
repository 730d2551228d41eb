#pragma once

#include "levels/common/Canvas.h"
#include "levels/common/Sound.h"

namespace game {

// The pulsing way back to the scene before.
class BackButton {
public:
    explicit BackButton(Canvas& canvas) : canvas(canvas) {}

    void add(Spot at, int z = 0) { addPulsing("Hint_back_Up_btn.png", at, z); }
    void addPointingDown(Spot at, int z = 0) { addPulsing("Hint_back_Down_btn.png", at, z); }
    // True for the first tap of a visit.
    bool press(Point touch, TapSound sound = click);

    Sprite* sprite = nullptr;

private:
    void addPulsing(const std::string& image, Spot at, int z);

    Canvas& canvas;
};

}  // namespace game
