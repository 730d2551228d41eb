/*
 * Plays the vault as a chain of steps: the jewel found in Sceane_3_lvl_3_1 is dragged to the
 * socket and opens the safe, after which the broom may wipe the net away and free the exit. The
 * steps live in Progress values, which setUp restores before restoreView lays out the scene to
 * match. The touch methods then record further steps, and giveHint reads the same values to choose
 * its targets.
 */
#include "levels/chapter3/Sceane_3_lvl_3.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_2.h"
#include "levels/chapter3/Sceane_3_lvl_3_1.h"
#include "levels/chapter3/Sceane_3_lvl_4.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// Nothing ever closes this hint, so the clock always points at the box as well.
Progress& boxHint = Sceane_3_lvl_3_Get_Hint_1;
constexpr int kHintClosed = 0, kHintOpen = 1;

// Despite the hint in its name, this value says that the safe is open: dragJewel records it, and
// touchBegan will not lift the broom without it.
Progress& safeOpen = Sceane_3_lvl_3_Get_Hint_2;

constexpr Spot kBroomSlot{281, 23}, kKnifeSlot{375, 45};

// Nothing here resets this when the jewel is used, so code that needs a jewel still in hand must
// test safeOpen as well.
bool hasJewel() {
    return Sceane_3_lvl_3_1_Task == kDone;
}

bool isNetGone() {
    return Sceane_3_lvl_3_Done_Task_1 == kDone && Sceane_3_lvl_3_Done_Task_2 == kDone;
}

}  // namespace

bool Sceane_3_lvl_3::setUp() {
    listenForTouches();
    restore(boxHint);
    restore(safeOpen);
    restore(Sceane_3_lvl_3_Done_Task_1);
    restore(Sceane_3_lvl_3_Done_Task_2);
    purgeScene(*this);

    canvas.backdrop("Scene_3_lvl_3_bg.png");
    net.obstacle = canvas.sprite("Scene_3_lvl_3_Spider_net.png", {.at = {766, 448}});
    box = canvas.sprite("Scene_3_lvl_3_tresure_box.png", {.at = {56, 117}});
    knife = canvas.sprite("Scene_3_lvl_3_kinfe.png", {.at = {924, 162}, .z = 60, .opacity = Opacity::Waiting});
    knife->mirroredLeftRight = true;
    closedSafe = canvas.sprite("Scene_3_lvl_3_close_door.png", {.at = {928, 173}, .z = 60});
    openSafe = canvas.sprite("Scene_3_lvl_3_door_open.png", {.at = {926, 174}, .z = 60, .visible = false});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_right.png", {791, 444});
    broom.sprite = canvas.sprite("Scene_3_lvl_3_brromstik.png", {.at = kBroomSlot, .scale = 0.8, .z = 55});
    jewel.sprite = canvas.sprite("Scene_3_lvl_3_jwl_1.png", {.at = {377, 48}, .scale = 0, .z = 55});
    socket = addUnseenArea(canvas, "CloseSelected.png", {966, 160});
    canvas.particles("Lights.plist", {.at = {189, 288}, .scale = 0.7, .z = 10});
    canvas.particles("Lights.plist", {.at = {440, 323}, .scale = 0.7, .z = 10});
    boxMarker = addObjectiveMarker(canvas, *box);
    jewelMarker = addObjectiveMarker(canvas, *jewel);
    broomMarker = addObjectiveMarker(canvas, *broom);

    // With the box hint open, the one stretch in which the clock is not set is when the safe is
    // open but the net still hangs.
    if (boxHint == kHintClosed || safeOpen == kNotDone || isNetGone()) clock.setclock();
    restoreView();
    return true;
}

void Sceane_3_lvl_3::restoreView() {
    const bool isSafeOpen = safeOpen == kDone;
    boxMarker->visible = !isNetGone() && !hasJewel() && !isSafeOpen;
    jewelMarker->visible = hasJewel() && !isSafeOpen;
    broomMarker->visible = hasJewel() || isSafeOpen;  // even once the broom is used up
    if (isNetGone()) {
        lock(*broom);
        lock(*net.obstacle);
        exit.unlock();
    }
    if (hasJewel()) {
        box->opacity = Opacity::Waiting;
        unlock(*jewel);
    }
    // Must follow the jewel block, which unlocks the jewel: when both conditions hold, the jewel
    // is already spent and has to end up locked.
    if (isSafeOpen) {
        showSafeOpen();
        // Goes by the safe alone. Taking the knife is not recorded, so it lies in the panel on the
        // next visit even if the player left it behind.
        knife->position = kKnifeSlot;
        lock(*jewel);
    }
}

bool Sceane_3_lvl_3::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_3_lvl_2>(1.0);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_3_lvl_4>(1.0);
    }
    hud.journal.tap(touch);
    if (pressOnce(*knife, touch)) {
        click();
        redirect(*knife, collectFlight(kKnifeSlot));
    }
    if (isReadyAndHit(*box, touch)) {
        boxMarker->hide();
        click();
        fadeTo<Sceane_3_lvl_3_1>(1.0);
    }
    if (hasJewel() && isHit(*jewel, touch)) {
        jewelMarker->hide();
        jewel->scale = scaled(0.7, 0.8);
        jewel.selected = true;
    }
    if (safeOpen == kDone && net.isToolHit(touch)) {
        broomMarker->hide();
        broom.selected = true;
    }
    if (clock.tap(touch, tapBounce(absolute))) giveHint();
    return true;
}

void Sceane_3_lvl_3::touchMoved(Point touch) {
    if (jewel.selected) dragJewel(touch);
    if (net.wipe(touch)) {
        record(Sceane_3_lvl_3_Done_Task_1, kDone);
        record(Sceane_3_lvl_3_Done_Task_2, kDone);
        debugLog("Level___Done...");
        putAt(*knife, Spot{269, 55});  // even while it flies to its slot
        exit.unlock();
    }
}

// The broom goes back to the panel; the jewel stays wherever it is let go.
void Sceane_3_lvl_3::touchEnded(Point touch) {
    broom.release(kBroomSlot);
    broom.selected = false;
    logTouchEnd(touch);
}

void Sceane_3_lvl_3::dragJewel(Point touch) {
    if (jewel.dragOnto(*socket, touch)) {
        jewel->position = Spot{994, 163};
        record(safeOpen, kDone);
    }
    // Reads the value recorded just above, so the door opens on the same move that brings the
    // jewel to the socket.
    if (safeOpen == kDone) {
        showSafeOpen();
        knife->opacity = Opacity::Ready;
    }
}

void Sceane_3_lvl_3::showSafeOpen() {
    closedSafe->hide();
    openSafe->show();
}

void Sceane_3_lvl_3::giveHint() {
    // The tests are not exclusive, as earlier steps stay true. With the jewel found, the safe open
    // and the net still up, the jewel and the broom both get a call, in that order.
    if (boxHint == kHintOpen) clock.spendOn(*box, "tool_1");
    if (hasJewel()) clock.spendOn(*jewel, "tool_2");
    if (safeOpen == kDone) clock.spendOn(*broom, "tool_2");
    if (isNetGone()) {
        clock.pointAt(*exit.sprite);
        debugLog("Level___Done...");
    }
}

}  // namespace game
