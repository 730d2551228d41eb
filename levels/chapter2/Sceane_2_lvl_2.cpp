/*
 * Runs the puzzle of the lodge door, in which a handle has to be fitted and a key turned. Four
 * progress values carry it across visits to the pot's close-up: the finds, the pot hint and two
 * tracks. setUp restores them and builds the sprites, then restoreView arranges these to match.
 * Taps take the ladder and open the pot, drags bring handle and key to the door, and each step
 * raises the values that giveHint and the next restoreView read.
 */
#include "levels/chapter2/Sceane_2_lvl_2.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_1.h"
#include "levels/chapter2/Sceane_2_lvl_2_1.h"
#include "levels/chapter2/Sceane_2_lvl_3_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// Holds one value, not a set: at kKeyFound it doesn't tell whether the ladder has been taken.
// ladderTrack does.
Progress& finds = Sceane_2_lvl_2_Get_Hint_1;

Progress& potHint = Sceane_2_lvl_2_Get_Hint_2;
enum PotHint { kPotIsNext = 1, kPotVisited };

// Two tracks lead to the open door: one begins with the ladder, the other with the flower pot.
Progress& ladderTrack = Sceane_2_lvl_2_Done_Task_1;
Progress& potTrack = Sceane_2_lvl_2_Done_Task_2;
// The order of the values counts: setUp compares them with <, and recordRise moves a track
// forward.
enum Track { kNotBegun, kBegun, kHandleFitted, kDoorOpen };

// The handle starts in the first slot, so the ladder goes to the second and a found key to the
// third. Once the handle is on the door, the ladder and the key each move up one.
constexpr Spot kFirstSlot{270, 45}, kSecondSlot{375, 45}, kKeySlot{455, 55};
constexpr Spot kFlowers[] = {{128, 323}, {160, 317}, {152, 333}, {172, 333}};

bool isDoorOpen() {
    return ladderTrack == kDoorOpen && potTrack == kDoorOpen;
}

void lay(Sprite& item, Spot slot, int opacity) {
    item.position = slot;
    item.opacity = opacity;
}

}  // namespace

bool Sceane_2_lvl_2::setUp() {
    listenForTouches();
    purgeScene(*this);
    restore(finds);
    restore(potHint);
    restore(ladderTrack);
    restore(potTrack);

    canvas.sprite("Class_2_lvl_2_bg_wter.png", {.at = {72, 522}});
    canvas.backdrop("Class_2_lvl_2_bg_3.png");
    canvas.backdrop("Class_2_lvl_2_bg_2.png");
    canvas.backdrop("Class_2_lvl_2_bg_1.png");
    canvas.particles("Bg_Snow_Plist.plist", {.at = {512, 800}, .scale = absolute(1)});
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_left.png", {508, 537});
    hud.addClockStrip();
    handle.sprite =
        addRising(canvas, "Class_2_lvl_2_zomdr_hnl.png", {.at = kFirstSlot, .z = 55, .opacity = Opacity::Waiting});
    closedDoor = canvas.sprite("Class_2_lvl_2_door_1.png", {.at = {462, 547}, .scale = {1.4, 1}});
    fittedHandle = canvas.sprite("Class_2_lvl_2_zomdr_hnl.png", {.at = {515, 530}, .visible = false});
    openDoor = canvas.sprite("Class_2_lvl_2_door_2.png", {.at = {462, 547}, .visible = false});
    // The last flower stands for the whole pot.
    for (int number = 1; const Spot at : kFlowers)
        flowerPot = canvas.sprite(numbered("Class_2_lvl_2_flwer_%d.png", number++), {.at = at, .z = 1});
    key.sprite = canvas.sprite("Class_2_lvl_2_find_key.png", {.at = {284, 405}, .z = 50, .opacity = Opacity::Waiting});
    ladder = canvas.sprite("Class_2_lvl_2_steps.png", {.at = {284, 405}, .z = 50});
    doorLock = addUnseenArea(canvas, "CloseNormal.png", {532, 549});
    potMarker = addObjectiveMarker(canvas, *flowerPot);
    ladderMarker = addObjectiveMarker(canvas, *ladder);
    sideMarker = addObjectiveMarker(canvas, Spot{817, 369});
    sideMarker->setZ(65);
    sideMarker->hide();

    if (ladderTrack < kHandleFitted || potTrack < kHandleFitted) clock.setclock();
    // This comes last because it changes the sprites, markers and clock prepared above.
    restoreView();
    return true;
}

// A later step overrides an earlier one.
void Sceane_2_lvl_2::restoreView() {
    const bool hasKey = finds == kKeyFound;
    if (ladderTrack == kBegun || ladderTrack == kHandleFitted) {
        lay(*ladder, ladderTrack == kBegun ? kSecondSlot : kFirstSlot, hasKey ? Opacity::Ready : Opacity::Waiting);
        ladderMarker->hide();
    }
    if (ladderTrack == kHandleFitted) {
        fittedHandle->show();
        lock(*handle);
    }
    if (isDoorOpen()) {
        showDoorOpen();
        exit.unlock();
        lock(*handle);
        clock.makeReady();
        lay(*ladder, kFirstSlot, Opacity::Waiting);
        ladderMarker->hide();
    }
    // One track is enough. potTrack gets here alone if the handle was fitted before the ladder was
    // taken; the key is then ready after a return, though fitHandle had left it waiting.
    if (ladderTrack == kHandleFitted || potTrack == kHandleFitted) {
        // If it is still in play, the handle slides from the door back to the panel as the strip rises.
        handle->position = fittedHandle->position;
        key->opacity = Opacity::Ready;
        potMarker->hide();
        ladderMarker->hide();
    }
    if (hasKey) {
        lock(*flowerPot);
        key->position = kKeySlot;
        // The handle is made ready nowhere else in this scene, so it can't be picked up before the
        // key has been found.
        handle->opacity = Opacity::Ready;
        potMarker->hide();
        sideMarker->show();
    }
}

bool Sceane_2_lvl_2::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (isHit(*flowerPot, touch)) lookIntoPot();
    if (isReadyAndHit(*handle, touch)) handle.selected = true;
    if (pressOnce(*ladder, touch)) takeLadder();
    if (clock.tap(touch, tapBounce(scaled))) giveHint();
    if (back.press(touch)) fadeTo<Sceane_2_lvl_1>(1.0);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_2_lvl_3_1>(1.0);
    }
    if (isReadyAndHit(*key, touch)) {
        click();
        key.selected = true;
    }
    if (isDoorOpen()) debugLog("Level___Done...");
    return true;
}

// Both items are tried against the same unseen area on the door. The handle only moves the tracks
// on; it is the key that opens the door and unlocks the exit.
void Sceane_2_lvl_2::touchMoved(Point touch) {
    if (handle.dragOnto(*doorLock, touch)) fitHandle();
    const bool keyTurns = key.dragOnto(*doorLock, touch);
    if (keyTurns) {
        lay(*key, {522, 507}, Opacity::Waiting);
        showDoorOpen();
        // Both tracks go to the end from whatever step they had reached. isDoorOpen needs the two
        // of them, so raising just one would leave the door shut on the next visit.
        recordRise(ladderTrack, kDoorOpen);
        recordRise(potTrack, kDoorOpen);
    }
    if (isDoorOpen()) debugLog("Level___Done...");
    if (keyTurns) {
        playEffectOver("Door open.mp3");
        exit.unlock();
    }
}

void Sceane_2_lvl_2::touchEnded(Point touch) {
    handle.release(kFirstSlot);
    key.release(kKeySlot);
    logTouchEnd(touch);
}

void Sceane_2_lvl_2::lookIntoPot() {
    debugLog("Flower view Zoom....");
    potMarker->hide();
    recordRise(potHint, kPotVisited);
    recordRise(potTrack, kBegun);
    fadeTo<Sceane_2_lvl_2_1>(0.5);
}

void Sceane_2_lvl_2::takeLadder() {
    ladderMarker->hide();
    // The first slot is free only when the handle has already gone to the door.
    redirect(*ladder, collectFlight(potTrack == kHandleFitted ? kFirstSlot : kSecondSlot, scaled(1)));
    // After a look into the pot there is no need to hint at it. At kHandleFitted this still runs,
    // but potHint has reached kPotVisited by then and a rise doesn't lower it.
    if (potTrack != kBegun) recordRise(potHint, kPotIsNext);
    recordRise(finds, kLadderFound);
    recordRise(ladderTrack, kBegun);
}

// The dragged handle stays on the door unseen, and can be dropped there again.
void Sceane_2_lvl_2::fitHandle() {
    fittedHandle->show();
    handle->hide();
    handle->position = fittedHandle->position;
    recordRise(potTrack, kHandleFitted);
    // Without the ladder on the panel only the pot's track moves on, and the key stays as it is.
    // Dropping the handle again after takeLadder gets past this line and completes the step.
    if (ladderTrack != kBegun) return;
    // The panel closes the gap: the key moves from {455, 55} to {375, 45}, and the ladder from
    // there to {270, 45}.
    if (finds == kKeyFound) key->run(moveTo(0.5, kSecondSlot));
    key->opacity = Opacity::Ready;
    redirect(*ladder, moveTo(0.5, kFirstSlot));
    recordRise(ladderTrack, kHandleFitted);
}

// Serves both the turn of the key and a return to an open door. It changes only what is seen and
// touched here; recording progress and unlocking the exit are left to the callers.
void Sceane_2_lvl_2::showDoorOpen() {
    openDoor->show();
    closedDoor->hide();
    lock(*fittedHandle);
    lock(*key);
    sideMarker->hide();
}

void Sceane_2_lvl_2::giveHint() {
    if (finds == kNothingFound) clock.spendOn(*ladder, "tool_1");
    // takeLadder raises finds and potHint together, so the hint passes from the ladder to the pot.
    // If the pot was visited first, potHint is already beyond this value.
    if (potHint == kPotIsNext) clock.spendOn(*flowerPot, "tool_2");
    // This hint frees the key wherever it lies, found or not.
    if (potHint == kPotVisited) {
        debugLog("tool_2");
        // The fitted handle has its place on the door even while hidden, so this points at the
        // door in either case.
        clock.pointAt(*fittedHandle);
        key->opacity = Opacity::Ready;
        // Unlike the hints above, this one isn't used up: the clock is ready again at once.
        clock.makeReady();
    }
    if (isDoorOpen()) debugLog("Level___Done...");
}

}  // namespace game
