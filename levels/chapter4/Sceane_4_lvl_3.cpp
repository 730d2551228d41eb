/*
 * Runs a scene with one task: a tap on a sign lying under a closed box opens the box, collects the
 * sign and unlocks the way out. A single saved key records this, and setUp uses it to rebuild the
 * finished state. Both paths go through showBoxOpen, so the box and the exit change together.
 */
#include "levels/chapter4/Sceane_4_lvl_3.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_4.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// The box's two images share one spot, so swapping their visibility looks like opening it.
constexpr Spot kBox{747, 216}, kSignSlot{350, 50};

}  // namespace

bool Sceane_4_lvl_3::setUp() {
    listenForTouches();
    restore(Sceane_4_lvl_3_Task);
    purgeScene(*this);

    canvas.sprite("Sceane_4_lvl_3_bg_2.png", {.at = {948, 275}});
    canvas.particles("class_4_fire_2_plist.plist", {.at = {909, 235}, .scale = absolute(1)});
    canvas.backdrop("Sceane_4_lvl_3_bg_1.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 10}});
    openBox = canvas.sprite("Sceane_4_lvl_3_open.png", {.at = kBox, .visible = false});
    canvas.sprite("Sceane_4_lvl_2_signe.png", {.at = {261, 53}, .z = 60});
    sign = canvas.sprite("Sceane_4_lvl_3_signe.png", {.at = {725, 203}, .z = 60});
    // Has the same z as the sign and is added after it, so the closed box is drawn over the sign.
    closedBox = canvas.sprite("Sceane_4_lvl_3_box_close.png", {.at = kBox, .z = 60});
    canvas.sprite("Sceane_4_lvl_3_newspapr.png", {.at = {727, 322}});
    hud.addClockStrip();
    exit.addBeacon("Hint_arrow_left.png", {40, 636});
    marker = addObjectiveMarker(canvas, *closedBox);

    if (Sceane_4_lvl_3_Task == kNotDone) clock.setclock();
    if (Sceane_4_lvl_3_Task == kDone) {
        showBoxOpen();
        sign->opacity = Opacity::Waiting;
        sign->position = kSignSlot;
    }
    return true;
}

bool Sceane_4_lvl_3::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_4_lvl_4>(1.0);
    }
    // The hit test is on the sign, not on the box, so one tap at its spot both opens the box and
    // takes it.
    if (isHit(*sign, touch)) {
        click();
        showBoxOpen();
        redirect(*sign, collectFlight(kSignSlot));
        record(Sceane_4_lvl_3_Task, kDone);
    }
    // clock.tap comes first in the condition, so the clock still answers a tap once the sign is
    // taken, but no hint is spent.
    if (clock.tap(touch, tapBounce(absolute)) && Sceane_4_lvl_3_Task == kNotDone) clock.spendOn(*sign, "tool_1");
    return true;
}

// The one place that unlocks the exit; without this call, live or from setUp, the arrow stays
// locked.
void Sceane_4_lvl_3::showBoxOpen() {
    marker->hide();
    closedBox->hide();
    openBox->show();
    exit.unlock();
}

void Sceane_4_lvl_3::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
