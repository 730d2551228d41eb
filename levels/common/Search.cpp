/*
 * Carries a search from its last find to the collected prize, or straight to that end state with
 * showSolved(). addEvidence() creates the sprites that the later steps show, shrink and move, so
 * it must come before them.
 */
#include "levels/common/Search.h"

#include <algorithm>

#include "levels/common/Motion.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kPrizeSlot{265, 45};

}  // namespace

bool isInPlayBand(Point touch, double top) {
    // The limits become view points before they meet the touch: on a view twice the design height,
    // the lower edge of 130 is tested as 260.
    const Point low = Spot{0, 130}, high = Spot{kDesignSize.width, top};
    return touch.x > low.x && touch.x < high.x && touch.y > low.y && touch.y < high.y;
}

void giveMissFeedback(Canvas& canvas, Point touch) {
    addTouchSpark(canvas, touch);
    playEffectOver("incorrect.mp3");
}

bool Search::isAllFound() const {
    // An empty list also counts as all found.
    return std::ranges::all_of(objects, &HiddenObject::found);
}

void Search::addEvidence(const std::string& prizeImage, Spot at, int z) {
    inventory = canvas.sprite("Final_Panal_Bg.png", {.at = kPanel, .scale = {1.5, 1.3}, .z = 50, .visible = false});
    frame = canvas.sprite("Evidance_img.png", {.z = 15, .visible = false});
    prize = canvas.sprite(prizeImage, {.at = at, .scale = 0, .z = z});
}

void Search::showInventory() {
    panel->hide();
    inventory->show();
}

void Search::presentEvidence(Scale (*kind)(double), double finalSize, Zoom burst) {
    debugLog("Evidance_Find....");
    canvas.particles("evidance_find_plist.plist", {.at = {470, 385}, .scale = burst, .z = 15});
    showInventory();
    frame->show();
    hints.hide();

    std::vector<double> sizes{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
    // A final size of 1.2 adds an eleventh step; at 1 or less the prize still ends at 1.
    if (finalSize > 1) sizes.push_back(finalSize);
    prize->run(scaleSteps(0.1, kind, sizes));
}

bool Search::collectEvidence(Point touch, Scale (*kind)(double), TapSound sound) {
    if (!pressOnce(*prize, touch)) return false;
    sound();
    frame->run(scaleSteps(0.1, kind, {0.8, 0.6, 0.4, 0}));
    prize->run(collectFlight(kPrizeSlot));
    return true;
}

void Search::showSolved() {
    for (const HiddenObject& each : objects) {
        lock(*each.icon);
        lock(*each.sprite);
    }
    // With the count at 0, a press on the hint button ends before it writes to the store or marks
    // anything.
    hints.empty();
    unlock(*prize);
    prize->position = kPrizeSlot;
    showInventory();
}

}  // namespace game
