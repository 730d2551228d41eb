/*
 * Lets the player drag stones off a ladder, which also opens the exit. touchBegan offers a touch
 * to the buttons, the ladder and the stones in turn, and touchMoved and touchEnded carry on the
 * drag of a stone. The saved task marks only the taking of the ladder, so stones cleared without
 * taking it lie in place again on the next visit.
 */
#include "levels/chapter2/Sceane_2_lvl_3_1.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_2.h"
#include "levels/chapter2/Sceane_2_lvl_4.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kLooseStones[] = {{575, 186}, {677, 193}, {547, 137}, {646, 146}, {747, 155},
                                 {603, 95},  {701, 110}, {781, 103}, {559, 46},  {475, 21}};
constexpr Spot kWedgedStones[] = {{658, 66}, {621, 15}, {548, 2}, {743, 59}, {708, 16}};
constexpr Spot kSmallStones[] = {{830, 143}, {839, 95}, {828, 59}, {787, 24}, {847, 16}};
constexpr Spot kLadderSlot{285, 45};

// One stone moves without a sound, and moving another is no help.
bool shiftStone(int number) {
    // Stone 3 is heard but returns false, stone 4 returns true in silence, and any other number is
    // heard and returns true.
    constexpr int kUncountedStone = 3, kSilentStone = 4;
    if (number != kSilentStone) playEffect("Stone open.mp3");
    return number != kUncountedStone;
}

}  // namespace

bool Sceane_2_lvl_3_1::setUp() {
    listenForTouches();
    purgeScene(*this);
    restore(Sceane_2_lvl_3_1_Hint);
    restore(Sceane_2_lvl_3_1_Task);

    canvas.backdrop("Class_2_lvl_3_zom_bg.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 10}});
    back.add({40, 670});
    exit.addBeacon("Hint_back_Down_btn.png", {640, 250});
    ladder = canvas.sprite("Class_2_lvl_2_steps.png", {.at = {650, 100}, .scale = 1.3, .opacity = Opacity::Waiting});
    for (const Spot at : kLooseStones)
        stones.covers.push_back(canvas.sprite("Class_2_lvl_3_ston_1.png", {.at = at, .scale = 2}));
    // These and the small stones stay out of stones.covers, so they can neither be dragged nor
    // count towards uncovering the ladder.
    for (const Spot at : kWedgedStones) canvas.sprite("Class_2_lvl_3_ston_1.png", {.at = at, .scale = 2});
    for (const Spot at : kSmallStones) canvas.sprite("Class_2_lvl_3_ston_2.png", {.at = at, .scale = 1.3});
    hud.addHintButtonStrip();

    if (Sceane_2_lvl_3_1_Task == kDone) {
        ladder->setZ(60);
        ladder->position = kLadderSlot;
        for (Sprite* stone : stones.covers) lock(*stone);
        exit.unlock();
    }
    return true;
}

bool Sceane_2_lvl_3_1::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_2_lvl_2>(1.0);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_2_lvl_4>(1.0);
    }
    hud.giveFreeHint(touch, *ladder);
    if (isReadyAndHit(*ladder, touch)) {
        // The ladder was created before the stones, so it is raised to fly over them rather than
        // under.
        ladder->setZ(50);
        redirect(*ladder, collectFlight(kLadderSlot));
        record(Sceane_2_lvl_3_1_Task, kDone, Flush::Yes);
    }
    stones.press(touch, shiftStone);
    // Tested after the ladder's hit test, so a ladder freed here can be taken from the next touch
    // on.
    if (stones.isUncovered()) {
        ladder->opacity = Opacity::Ready;
        exit.unlock();
    }
    return true;
}

void Sceane_2_lvl_3_1::touchMoved(Point touch) {
    stones.drag(touch);
}

void Sceane_2_lvl_3_1::touchEnded(Point touch) {
    stones.release(touch);
    logTouchEnd(touch);
}

}  // namespace game
