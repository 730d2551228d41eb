/*
 * Lets the player pick up a chisel, which unlocks the exit. The one saved value, kDone, is
 * recorded by the tap and read by setUp, which then puts the chisel straight into its slot and
 * unlocks the exit without another tap.
 */
#include "levels/chapter5/Sceane_5_lvl_1_2.h"

#include "app/state/Progress.h"
#include "levels/chapter5/Sceane_5_lvl_1_1.h"
#include "levels/chapter5/Sceane_5_lvl_2.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kChiselSlot{271, 52};

}  // namespace

bool Sceane_5_lvl_1_2::setUp() {
    listenForTouches();
    purgeScene(*this);

    canvas.backdrop("Sceane_5_lvl_1_1_bg.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    chisel = canvas.sprite("Sceane_5_lvl_1_tool.png", {.scale = 0.5, .z = 60});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {930, 615});
    marker = addObjectiveMarker(canvas, *chisel);

    if (restore(Sceane_5_lvl_1_2_Task) == kDone) {
        chisel->position = kChiselSlot;
        marker->hide();
        exit.unlock();
    }
    return true;
}

bool Sceane_5_lvl_1_2::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_5_lvl_2>(0.5);
    }
    if (back.press(touch)) fadeTo<Sceane_5_lvl_1_1>(0.5);
    // The exit was asked earlier in this touch, so the tap that first takes the chisel cannot also
    // leave. The task is not checked, so tapping the chisel in its slot again just repeats the
    // same move and record.
    if (isHit(*chisel, touch)) {
        click();
        marker->hide();
        redirect(*chisel, moveTo(1.0, kChiselSlot));
        record(Sceane_5_lvl_1_2_Task, kDone);
        exit.unlock();
    }
    return true;
}

void Sceane_5_lvl_1_2::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
