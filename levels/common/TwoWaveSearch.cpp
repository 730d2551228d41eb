/*
 * Runs a search in two waves of five, from the first icons to the way out. The add method comes
 * first, since the other steps read the layout and index ten objects. From there tapObjects leads,
 * one second after the last find, to Evidance_Find, which presents the prize and records the
 * progress; tapPrize leads a second later to Go_to_Next, which shows the exit.
 */
#include "levels/common/TwoWaveSearch.h"

#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr size_t kWave = 5;
constexpr Spot kSlots[kWave] = {{275, 45}, {390, 45}, {509, 45}, {627, 45}, {740, 45}};
// Icons wait above the screen and leave below it.
constexpr double kWaitingHeight = 1100;
constexpr Spot kIconExit{275, -100};

}  // namespace

void TwoWaveSearch::add(const Layout& chosen) {
    layout = &chosen;
    Canvas& canvas = parts.canvas;
    for (size_t index = 0; index < layout->spots.size(); ++index) {
        const std::string image = numbered(layout->objectPattern, index + 1);
        const Spot slot = kSlots[index % kWave];
        parts.objects.push_back({canvas.sprite(image, {.at = layout->spots[index], .z = 1}),
                                 canvas.sprite(image, {.at = {slot.x, kWaitingHeight}, .z = 70})});
        // Just the first five icons come down now. Icons 5 to 9 stay at the waiting height, each
        // above the slot of its partner five places earlier.
        if (index < kWave) parts.objects.back().icon->run(sequence({delay(0.5), moveTo(1.0, slot)}));
    }
    parts.panel = addRising(canvas, "ho_panal.png", {.at = kPanel, .scale = {1.5, 1.3}, .z = 50});
    addButtonFrame(canvas, kLeftFrame, 50);
    addButtonFrame(canvas, kRightFrame, 50);
    parts.journal.book = canvas.sprite("book_1.png", {.at = layout->journal.at, .scale = 1.3, .z = layout->journal.z});
    parts.hints.add(kRightFrame);
    parts.addEvidence(layout->prize.image, layout->prize.at, layout->prize.z);
    exit.addBeacon(layout->exit.image, layout->exit.at);
}

void TwoWaveSearch::showSolved() {
    parts.showSolved();
    exit.reveal();
}

void TwoWaveSearch::tapSolvedHint(Point touch, const BackButton& back, TapSound sound) {
    if (!isSolved() || !isHit(*parts.hints.menu, touch)) return;
    sound();
    addHintMarker(parts.canvas, *back.sprite);
}

bool TwoWaveSearch::tapPrize(Point touch, TapSound sound) {
    if (!parts.collectEvidence(touch, scaled, sound)) return false;
    parts.canvas.layer.timers.once<&TwoWaveSearch::Go_to_Next>(1.0, this);
    return true;
}

void TwoWaveSearch::tapObjects(Point touch, TapSound sound) {
    auto& objects = parts.objects;
    // With slot 2 just found, icon 2 leaves and icon 7 comes down to {509, 45}, both after the
    // same one-second delay.
    for (size_t slot = 0; slot < kWave; ++slot) {
        if (!objects[slot].tap(touch, sound)) continue;
        objects[slot].icon->run(sequence({delay(1.0), moveTo(0.5, kIconExit)}));
        objects[slot + kWave].icon->run(sequence({delay(1.0), moveTo(0.5, kSlots[slot])}));
    }
    // A partner is offered the touch only when the first object of its slot counts as found; until
    // then a touch on it finds nothing.
    for (size_t slot = 0; slot < kWave; ++slot)
        if (objects[slot].found) objects[slot + kWave].tap(touch, sound);
    giveMissFeedback(parts.canvas, touch);

    // Touches after the last find get this far too, and without isWon each would start the award
    // timer again.
    if (isWon || !parts.isAllFound()) return;
    isWon = true;
    parts.canvas.layer.timers.once<&TwoWaveSearch::Evidance_Find>(1.0, this);
    debugLog("you win......");
}

void TwoWaveSearch::Evidance_Find() {
    parts.presentEvidence(layout->prize.growth, layout->prize.finalSize);
    // Still hidden, the arrow answers from now on: the player may leave without taking the prize.
    exit.sprite->scale = layout->exit.armedScale(1);
    recordRise(layout->progress, layout->solved);
}

void TwoWaveSearch::Go_to_Next() {
    click();
    exit.reveal();
}

}  // namespace game
