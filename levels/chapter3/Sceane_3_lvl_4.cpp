/*
 * Leads the player through the passage in two steps, each with its own tool. Wiping the rope with
 * the knife unlocks the arrow to Sceane_3_lvl_5; the task finished there brings out the axe, and
 * dragging that onto the barrier leads to Sceane_3_lvl_6. setUp works out from three saved values
 * which tool and arrow to show, and touchMoved records both steps.
 */
#include "levels/chapter3/Sceane_3_lvl_4.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_3.h"
#include "levels/chapter3/Sceane_3_lvl_5.h"
#include "levels/chapter3/Sceane_3_lvl_6.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& ropeCut = Sceane_3_lvl_4_Done_Task_1;
Progress& axeUsed = Sceane_3_lvl_4_Done_Task_2;

// A tool that is let go comes back a little left of where it lay.
constexpr Spot kToolSlot{285, 50}, kToolReturn{270, 50};

}  // namespace

bool Sceane_3_lvl_4::setUp() {
    listenForTouches();
    load(ropeCut);
    load(axeUsed);
    purgeScene(*this);

    canvas.backdrop("Scene_3_lvl_4_bg.png");
    rope.obstacle = canvas.sprite("Scene_3_lvl_4_rope.png", {.at = {587, 419}});
    hud.addClockStrip();
    back.add({40, 636});
    knife.sprite = canvas.sprite("Scene_3_lvl_3_kinfe.png", {.at = kToolSlot, .z = 60, .opacity = Opacity::Waiting});
    knife->mirroredLeftRight = true;
    // Shares the knife's slot. It has no size until the forge is done, and by then the knife is
    // locked.
    axe.sprite = canvas.sprite("Scene_3_lvl_4_axe.png", {.at = kToolSlot, .scale = 0, .z = 60});
    upArrow = canvas.sprite("Hint_arrow_up.png", {.at = {134, 606}, .scale = 0, .z = 60});
    barrier = addUnseenArea(canvas, "Hint_arrow_up.png", {582, 459});
    canvas.particles("Class_3_lvl_4_bg_plist.plist", {.at = {800, 870}});
    knifeMarker = addObjectiveMarker(canvas, *knife);
    axeMarker = addObjectiveMarker(canvas, *axe);
    axeMarker->hide();

    // A rope that has been cut stays cut, so a player who turns back from the forge need not wipe it again.
    const bool hasAxe = Sceane_3_lvl_5_Task == kDone;
    // Any one of the three is enough to show that the rope is gone, since the axe is made beyond
    // it.
    if (ropeCut == kDone || hasAxe || axeUsed == kDone) {
        lock(*knife);
        lock(*rope.obstacle);
        unlock(*upArrow);
        knifeMarker->hide();
    }
    if (hasAxe || axeUsed == kDone) axeMarker->show();
    if (hasAxe) axe->scale = scaled(0.7);
    return true;
}

bool Sceane_3_lvl_4::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    hud.journal.tap(touch);
    if (back.press(touch, clickOver)) fadeTo<Sceane_3_lvl_3>(1.0);
    if (isHit(*upArrow, touch)) {
        clickOver();
        fadeTo<Sceane_3_lvl_5>(1.0);
    }
    if (rope.isToolHit(touch)) {
        knifeMarker->hide();
        clickOver();
        knife.selected = true;
    }
    if (isHit(*axe, touch)) {
        axeMarker->hide();
        clickOver();
        axe.selected = true;
    }
    return true;
}

void Sceane_3_lvl_4::touchMoved(Point touch) {
    // The rope loses 1 of its opacity per move where the vault's net loses 5, so each move counts
    // for a fifth as much.
    if (rope.wipe(touch)) {
        record(ropeCut, kDone);
        unlock(*upArrow);
    }
    // Keeps knife moves away from the last test, which would otherwise leave the scene on any drag
    // once axeUsed is done.
    if (!axe.selected) return;
    if (axe.dragOnto(*barrier, touch)) {
        axe->position = barrier->position;
        // Recorded first, so the test below already passes on this very move.
        record(axeUsed, kDone);
    }
    // Once the way has been broken open, merely lifting the axe goes on.
    if (axeUsed == kDone) fadeTo<Sceane_3_lvl_6>(1.0);
}

void Sceane_3_lvl_4::touchEnded(Point touch) {
    knife.release(kToolReturn);
    axe.release(kToolReturn);
    logTouchEnd(touch);
}

}  // namespace game
