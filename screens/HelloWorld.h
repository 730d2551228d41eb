#pragma once

#include "levels/common/Canvas.h"

namespace game {

// The title: a body in a moonlit lane. The sound can be switched only here.
class HelloWorld : public LayerOf<HelloWorld> {
public:
    bool setUp() override;
    void entered() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void _Play();
    void _Sound();
    void _touch_sound();

    Canvas canvas{*this};
    Sprite* playButton = nullptr;
    Sprite* moreButton = nullptr;
    Sprite* soundButton = nullptr;
};

}  // namespace game
