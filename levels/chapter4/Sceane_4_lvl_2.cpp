/*
 * Runs a puzzle in which two draggable halves are brought to one socket, after which a sign is
 * revealed and taken. Each half has a saved key that touches move from kUntouched to kSignTaken,
 * and most decisions are read from those two keys, not from the sprites. setUp restores the keys
 * before building the sprites, and restoreView then arranges the sprites to match. During play
 * touchBegan picks up, opens and takes, touchMoved seats a half, and touchEnded hands a half still
 * carried back to its slot.
 */
#include "levels/chapter4/Sceane_4_lvl_2.h"

#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/chapter4/Sceane_4_lvl_3.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// Each half has its own key. Unless both are equally far along, a new visit starts the puzzle afresh, and picking
// a half up again lowers its key.
enum Task { kUntouched, kPickedUp, kSeated, kSignTaken };

// Both the end of the sign's flight in takeSign and its place on a return visit, so the two always
// agree.
constexpr Spot kSignSlot{273, 48};

// Asks for the same value in both keys: with one at kSeated and the other at kPickedUp it is false
// for every task.
bool areBothAt(Task task) {
    return Sceane_4_lvl_2_Task_1 == task && Sceane_4_lvl_2_Task_2 == task;
}

}  // namespace

// Both halves record the sign, one after the other; a game cut off between the two has still taken it.
bool Sceane_4_lvl_2::isSignTaken() {
    return Sceane_4_lvl_2_Task_1 == kSignTaken || Sceane_4_lvl_2_Task_2 == kSignTaken;
}

bool Sceane_4_lvl_2::setUp() {
    listenForTouches();
    for (Half& half : halves) restore(half.progress);
    purgeScene(*this);

    canvas.backdrop("Sceane_4_lvl_4_bg.png");
    // dropWall hides this layer to bare the backdrop added just before it, so the two must stay in
    // this order.
    wall = canvas.backdrop("Sceane_4_lvl_2_bg_2.png");
    canvas.backdrop("Sceane_4_lvl_2_bg_1.png");
    canvas.sprite("Sceane_4_lvl_2_eye_1.png", {.at = {307, 455}});
    canvas.sprite("Sceane_4_lvl_2_eye_2.png", {.at = {309, 455}});
    // Starts hidden and Waiting; partStones later shows it and makes it Ready.
    sign = canvas.sprite("Sceane_4_lvl_2_signe.png",
                         {.at = {506, 145}, .z = 50, .opacity = Opacity::Waiting, .visible = false});
    leftStone = canvas.sprite("Sceane_4_lvl_2_ston_1.png", {.at = {422, 205}});
    rightStone = canvas.sprite("Sceane_4_lvl_2_ston_2.png", {.at = {583, 205}});
    middleStone = canvas.sprite("Sceane_4_lvl_2_ston_3.png", {.at = {501, 205}});
    canvas.sprite("Sceane_4_lvl_2_ston.png", {.at = {500, 143}});
    halves[0].item.sprite = canvas.sprite("Sceane_4_lvl_2_dimnd_part_1.png", {.at = {24, 446}, .z = 60});
    halves[1].item.sprite = canvas.sprite("Sceane_4_lvl_2_dimnd_part_2.png", {.at = {927, 560}, .z = 60});
    // One drop target serves both halves. Wherever a half meets it, touchMoved snaps that half to
    // its own seat.
    socket = canvas.sprite("Sceane_4_lvl_2_dimnd_part_1.png", {.at = {367, 429}, .z = 70});
    socket->mirroredTopBottom = true;
    canvas.sprite("Sceane_4_lvl_2_Round.png", {.at = {368, 413}});
    diamond = canvas.sprite("Sceane_4_lvl_2diamond.png", {.at = {368, 414}, .scale = 1.05, .z = 20, .visible = false});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_left.png", {501, 523});
    canvas.particles("class_4_fire_plist.plist", {.at = {153, 461}, .scale = 0.5});
    for (Half& half : halves) half.marker = addObjectiveMarker(canvas, *half.item);
    stoneMarker = addObjectiveMarker(canvas, Spot{512, 200});

    if (Sceane_4_lvl_2_Task_2 == kUntouched) clock.setclock();
    restoreView();
    return true;
}

// Acts on keys that are level, or on a taken sign. With the keys at 2 and 1 no branch applies, and
// the halves stay at the starting places that setUp gave them. At 1 and 1 they lie side by side at
// x 273 and 376.
void Sceane_4_lvl_2::restoreView() {
    if (areBothAt(kPickedUp))
        for (Half& half : halves) half.item->position = Spot{half.slot.x, 45};
    if (areBothAt(kSeated) || isSignTaken()) {
        for (Half& half : halves) {
            half.item->position = half.seat;
            half.item->opacity = Opacity::Waiting;
            half.marker->hide();
        }
        // With zero seconds the stones stand apart from the start. This also shows the diamond,
        // which keeps openSocket from playing its sound on the next touch.
        partStones(0);
    }
    if (isSignTaken()) {
        dropWall();
        stoneMarker->hide();
        sign->position = kSignSlot;
        exit.unlock();
    }
}

bool Sceane_4_lvl_2::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_1_1>(1.0);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_4_lvl_3>(1.0);
    }
    for (Half& half : halves) {
        if (!isReadyAndHit(*half.item, touch)) continue;
        // Selecting one half deselects the other, so a drag carries one at a time; if a touch hits
        // both, the second wins.
        for (Half& each : halves) each.item.selected = &each == &half;
        click();
        half.marker->hide();
        record(half.progress, kPickedUp, Flush::Yes);
    }
    if (pressOnce(*sign, touch)) takeSign();
    if (clock.tap(touch, tapBounce(scaled))) giveHint();
    // Stands after the sign's check, so the touch that parts the stones cannot also take the sign
    // behind them.
    if (areBothAt(kSeated)) openSocket();
    // Comes after exit.tap, so the touch that takes the sign unlocks the arrow and a further one
    // is needed to leave.
    if (isSignTaken()) exit.unlock();
    return true;
}

// The number serves the log line alone; the half's own fields decide where it is seated and which
// key is raised.
void Sceane_4_lvl_2::touchMoved(Point touch) {
    for (int number = 1; Half & half : halves) {
        if (half.item.dragOnto(*socket, touch)) {
            debugLog("Diamon_part_%d intersect", number);
            half.item->position = half.seat;
            half.item->opacity = Opacity::Waiting;
            record(half.progress, kSeated, Flush::Yes);
        }
        ++number;
    }
}

void Sceane_4_lvl_2::touchEnded(Point touch) {
    for (Half& half : halves) half.item.release(half.slot);
    logTouchEnd(touch);
}

// Runs on every touch while both keys stand at kSeated. The diamond's visibility marks the opening
// as already done, so the sound and the movement happen once.
void Sceane_4_lvl_2::openSocket() {
    for (Half& half : halves) {
        lock(*half.item);
        half.item->position = half.seat;
    }
    if (diamond->visible) return;
    playEffectOver("Door open.mp3");
    partStones(1.0);
}

// Shared by the live opening, with one second, and by restoreView, with none. The left stone goes
// from x 422 to 294 and the right one from 583 to 719, clearing the middle for the sign.
void Sceane_4_lvl_2::partStones(double seconds) {
    sign->opacity = Opacity::Ready;
    sign->show();
    diamond->show();
    middleStone->hide();
    leftStone->run(moveTo(seconds, Spot{294, 200}));
    rightStone->run(moveTo(seconds, Spot{719, 200}));
}

void Sceane_4_lvl_2::takeSign() {
    click();
    stoneMarker->hide();
    sign->run(collectFlight(kSignSlot, absolute(1)));
    for (Half& half : halves) record(half.progress, kSignTaken, Flush::Yes);
}

// In the visit in which the sign is taken, only a tap on the clock brings the wall down.
void Sceane_4_lvl_2::dropWall() {
    wall->hide();
    debugLog("Level___Done...");
}

// The keys choose the target: at 0 and 0 it is the first half, at 1 and 0 the second, and at 2 and
// 2 the sign, through pointAt instead of spendOn. Once the sign is taken, the tap drops the wall.
void Sceane_4_lvl_2::giveHint() {
    if (Sceane_4_lvl_2_Task_1 == kUntouched) clock.spendOn(*halves[0].item, "tool_1");
    if (Sceane_4_lvl_2_Task_1 == kPickedUp) clock.spendOn(*halves[1].item, "tool_1");
    if (areBothAt(kPickedUp)) clock.spendOn(*halves[0].item, "tool_1");
    if (areBothAt(kSeated)) {
        debugLog("tool_1");
        clock.pointAt(*sign);
    }
    if (isSignTaken()) dropWall();
}

}  // namespace game
