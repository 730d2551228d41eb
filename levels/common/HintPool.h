#pragma once

#include "levels/common/HiddenObject.h"

namespace game {

// The hint device of the searches: five hints a visit, each marking the first object not yet found.
class HintPool {
public:
    HintPool(Canvas& canvas, const std::vector<HiddenObject>& objects) : canvas(canvas), objects(objects) {}

    void add(Spot at);
    void empty();
    void hide();

    std::string sound = "Hints.mp3";
    Label* label = nullptr;
    Menu* menu = nullptr;

private:
    void Get_isHint();
    void Show_isHint();
    void showCount() { label->setText(std::to_string(count)); }

    Canvas& canvas;
    const std::vector<HiddenObject>& objects;
    ImageButton* button = nullptr;
    int count = 5;
};

}  // namespace game
