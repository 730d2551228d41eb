/*
 * Bars the way to Sceane_4_lvl_1 until the lamp has been picked up. takeLamp records the find and
 * unlocks the exit, and setUp brings back the same state from the saved task on a later visit.
 */
#include "levels/chapter3/Sceane_3_lvl_6.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_5.h"
#include "levels/chapter4/Sceane_4_lvl_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kLampSlot{270, 45};

}  // namespace

bool Sceane_3_lvl_6::setUp() {
    listenForTouches();
    purgeScene(*this);
    restore(Sceane_3_lvl_6_Task);

    canvas.backdrop("Scene_3_lvl_6_bg.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 250}});
    lamp = canvas.sprite("Scene_3_lvl_6_lamp.png", {.at = {170, 522}, .z = 60});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_right.png", {925, 403});
    marker = addObjectiveMarker(canvas, *lamp);

    if (Sceane_3_lvl_6_Task == kDone) {
        lamp->position = kLampSlot;
        marker->hide();
        exit.unlock();
    }
    return true;
}

bool Sceane_3_lvl_6::touchBegan(Point touch) {
    // The way back leads to the forge, not to the passage that the player came from.
    if (back.press(touch)) fadeTo<Sceane_3_lvl_5>(1.0);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_4_lvl_1>(1.0);
    }
    hud.journal.tap(touch);
    if (pressOnce(*lamp, touch)) takeLamp();
    // Runs after takeLamp, so it sees the task as that call left it: the lamp is the target
    // before, the exit arrow afterwards. The result can be null, and then there is no node to
    // scale.
    if (Node* hint = hud.giveFreeHint(touch, Sceane_3_lvl_6_Task == kDone ? *exit.sprite : *lamp))
        hint->scale = scaled(1);
    return true;
}

void Sceane_3_lvl_6::takeLamp() {
    click();
    marker->hide();
    lamp->run(collectFlight(kLampSlot, absolute(1)));
    // Does not wait for the flight to end, so the find counts and the exit opens while the lamp is
    // still moving.
    record(Sceane_3_lvl_6_Task, kDone);
    exit.unlock();
}

void Sceane_3_lvl_6::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
