#pragma once

#include "levels/common/HintPool.h"
#include "levels/common/Hud.h"

namespace game {

// Touches count only between the strip and `top`, edges excluded.
bool isInPlayBand(Point touch, double top);
// The spark and the soft knock that answer every counted touch, finds included.
void giveMissFeedback(Canvas& canvas, Point touch);

// What the two forms of hidden-object search share: objects, strip, hints, and the evidence that is their prize.
class Search {
public:
    explicit Search(Canvas& canvas) : canvas(canvas) {}

    HiddenObject& object(int number) { return objects[number - 1]; }
    bool isAllFound() const;

    // The inventory panel, the evidence frame and the prize, all out of sight.
    void addEvidence(const std::string& prizeImage, Spot at = {471, 365}, int z = 50);
    // Shows the evidence screen, and grows the prize in tenths and then to `finalSize`, if that is larger.
    // `kind` is scaled or absolute.
    void presentEvidence(Scale (*kind)(double), double finalSize, Zoom burst = 1);
    // True for the first tap on the prize: it flies to the panel, and its frame shrinks in steps of that `kind`.
    bool collectEvidence(Point touch, Scale (*kind)(double), TapSound sound = silence);
    // The view of a search that was solved on an earlier visit.
    void showSolved();

    Canvas& canvas;
    std::vector<HiddenObject> objects;
    Sprite* panel = nullptr;
    Journal journal;
    HintPool hints{canvas, objects};

private:
    void showInventory();

    Sprite* inventory = nullptr;
    Sprite* frame = nullptr;
    Sprite* prize = nullptr;
};

}  // namespace game
