/*
 * Has the player take a bow and then set a skull into a niche, which removes a wall and reveals
 * the exit. One saved task value rises from 0 to 1 with the bow and to 2 with the skull; it
 * decides when the skull can be picked up, what the clock hints at and how setUp lays out the
 * scene.
 */
#include "levels/chapter5/Sceane_5_lvl_4.h"

#include "app/state/Progress.h"
#include "levels/chapter5/Sceane_5_lvl_3.h"
#include "levels/chapter5/Sceane_5_lvl_5.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& task = Sceane_5_lvl_4_Task;
enum Task { kUntouched, kBowTaken, kSkullSet };

constexpr Spot kBowSlot{589, 50}, kSkullSlot{290, 51};

}  // namespace

bool Sceane_5_lvl_4::setUp() {
    listenForTouches();
    restore(task);
    purgeScene(*this);

    canvas.backdrop("Sceane_5_lvl_4_bg.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    wall = canvas.backdrop("Sceane_5_lvl_4_Stone_Wall.png");
    bow = canvas.sprite("Sceane_5_lvl_4_blow.png", {.at = {186, 260}, .z = 60});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {890, 668});
    skull.sprite = canvas.sprite("Sceane_5_lvl_3_Skull.png", {.at = kSkullSlot});
    canvas.sprite("Sceane_5_lvl_3_arrow.png", {.at = {442, 52}});
    niche = addUnseenArea(canvas, "CloseNormal.png", {356, 628});
    marker = addObjectiveMarker(canvas, *bow);

    if (task == kUntouched) clock.setclock();
    if (task == kBowTaken || task == kSkullSet) bow->position = kBowSlot;
    if (task == kSkullSet) {
        wall->hide();
        marker->hide();
        exit.reveal();
    }
    return true;
}

bool Sceane_5_lvl_4::touchBegan(Point touch) {
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_5_lvl_5>(0.5);
    }
    if (back.press(touch)) fadeTo<Sceane_5_lvl_3>(0.5);
    hud.journal.tap(touch);
    // The clock is asked first, so it gets the tap at each stage; a hint is spent on the bow at 0,
    // on the skull at 1 and on nothing at 2.
    if (clock.tap(touch, tapBounce(absolute)) && (task == kUntouched || task == kBowTaken))
        clock.spendOn(task == kUntouched ? *bow : *skull, "tool_1");
    if (isHit(*bow, touch)) {
        marker->hide();
        click();
        redirect(*bow, moveTo(1.0, kBowSlot));
        // The bow stays open to taps after the skull is set, so this may offer 1 when the task is
        // already 2; a plain record would lower it.
        recordRise(task, kBowTaken);
    }
    // Until the bow is taken the skull cannot be selected, so the wall cannot fall first.
    if (task == kBowTaken && isReadyAndHit(*skull, touch)) skull.selected = true;
    return true;
}

void Sceane_5_lvl_4::touchMoved(Point touch) {
    if (!skull.dragOnto(*niche, touch)) return;
    skull->opacity = Opacity::Waiting;
    skull->scale = scaled(0.8);
    skull->position = Spot{362, 632};
    wall->hide();
    exit.reveal();
    recordRise(task, kSkullSet);
}

void Sceane_5_lvl_4::touchEnded(Point touch) {
    skull.release(kSkullSlot);
    logTouchEnd(touch);
}

}  // namespace game
