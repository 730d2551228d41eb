#pragma once

#include "levels/common/Canvas.h"

namespace game {

// The inspector's casebook tells the story, until it is skipped or there has been time to read it.
class Story_Level : public LayerOf<Story_Level> {
public:
    bool setUp() override;
    void entered() override;
    bool touchBegan(Point touch) override;
    void touchEnded(Point touch) override;

private:
    void loadMapAhead();
    void _Next_level();

    Canvas canvas{*this};
    Sprite* skipButton = nullptr;
    std::vector<TexturePtr> mapPictures;
};

}  // namespace game
