/*
 * Shows the hall after the search and lets the player open its doors by dragging keys to unseen
 * lock areas. The view depends on this scene's own door state and on the progress of
 * Sceane_4_lvl_2, Sceane_4_lvl_6 and Sceane_4_lvl_7, which restoreView applies from earliest to
 * latest. touchBegan selects a key or follows an arrow, and touchMoved has turnKey move the keys
 * and opens the door that a key reaches.
 */
#include "levels/chapter4/Sceane_4_lvl_1_1.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_1.h"
#include "levels/chapter4/Sceane_4_lvl_2.h"
#include "levels/chapter4/Sceane_4_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_7.h"
#include "levels/chapter5/Sceane_5_lvl_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& firstDoorState = Sceane_4_lvl_1_1_Hint_1;
// One value serves both door and hint: at 1 the door is shut and the hint unspent, at 0 the hint
// has been given, and at 2 the door is open.
enum FirstDoor { kHintGiven, kShut, kOpened };

}  // namespace

bool Sceane_4_lvl_1_1::setUp() {
    listenForTouches();
    restore(firstDoorState);
    restore(Sceane_4_lvl_1_1_Hint_2);
    restore(Sceane_4_lvl_1_1_Task_1);
    restore(Sceane_4_lvl_1_1_Task_2);
    purgeScene(*this);

    canvas.backdrop("Sceane_4_lvl_1_bg.png");
    canvas.sprite("Sceane_4_lvl_3_Small_bg.png", {.at = {525, 465}});
    canvas.backdrop("Sceane_4_lvl_1_bg_2.png");
    canvas.particles("Smok_paricals.plist", {});
    canvas.backdrop("Sceane_4_lvl_1_bg_1.png");
    firstDoor = canvas.sprite("Sceane_4_lvl_1_normal_door_1.png", {.at = {522, 466}});
    secondDoor = canvas.sprite("Sceane_4_lvl_1_normal_door_2.png", {.at = {207, 370}});
    firstLock = addUnseenArea(canvas, "CloseSelected.png", {528, 457});
    secondLock = addUnseenArea(canvas, "CloseSelected.png", {205, 365});
    hud.addClockStrip();
    back.add({40, 636});
    firstArrow.addBeacon("Hint_arrow_left.png", {519, 478});
    secondArrow.addBeacon("Hint_arrow_left.png", {209, 380});
    chapelArrow.addBeacon("Hint_arrow_left.png", {310, 500});
    firstKey.sprite = canvas.sprite("Sceane_4_lvl_1_find_key.png", {.at = {260, 45}, .scale = 1.1, .z = 60});
    secondKey.sprite = canvas.sprite("Sceane_4_lvl_6_bgkey.png", {.at = {276, 53}, .scale = 0});
    marker = addObjectiveMarker(canvas, *firstKey);

    if (Sceane_4_lvl_1_1_Task_1 == kNotDone || Sceane_4_lvl_1_1_Task_2 == kNotDone) clock.setclock();
    restoreView();
    return true;
}

// Only the newest arrow shows, but the earlier ones, though hidden, still lead where they led.
void Sceane_4_lvl_1_1::restoreView() {
    // Later blocks override earlier ones, so their order matters: this one hides the first door,
    // the second key's block shows it again, and the chapel's block hides it once more.
    if (firstDoorState == kOpened || Sceane_4_lvl_2::isSignTaken()) {
        firstDoor->hide();
        lock(*firstKey);
        marker->hide();
        firstArrow.unlock();
    }
    if (Sceane_4_lvl_6_Task == Sceane_4_lvl_6::kKeyTaken) {
        unlock(*secondKey);
        lock(*firstKey);
        firstArrow.sprite->hide();
        firstDoor->show();
        secondDoor->hide();
        secondArrow.reveal();
    }
    if (Sceane_4_lvl_7_Task == Sceane_4_lvl_7::kAxeTaken) {
        lock(*secondKey);
        lock(*firstKey);
        for (Sprite* passed : {firstArrow.sprite, firstDoor, secondDoor, secondArrow.sprite}) passed->hide();
        chapelArrow.reveal();
    }
}

bool Sceane_4_lvl_1_1::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_1>(1.0);
    if (firstArrow.tap(touch)) fadeTo<Sceane_4_lvl_2>(1.0);
    if (isReadyAndHit(clock.face(), touch)) giveHint();  // this clock answers even while its hand goes round
    if (secondArrow.tap(touch)) fadeTo<Sceane_4_lvl_7>(1.0);
    if (chapelArrow.tap(touch)) fadeTo<Sceane_5_lvl_1>(1.0);
    if (isHit(*firstKey, touch)) {
        click();
        marker->hide();
        firstKey.selected = true;
    }
    if (isHit(*secondKey, touch)) {
        click();
        secondKey.selected = true;
    }
    return true;
}

// A key that is let go stays where it is.
void Sceane_4_lvl_1_1::touchMoved(Point touch) {
    // Called on every move, since turnKey does the dragging as well as the test.
    if (turnKey(firstKey, *firstLock, touch)) {
        firstDoor->hide();
        firstArrow.unlock();
        record(firstDoorState, kOpened);
        playEffectOver("Door open.mp3");
    }
    if (turnKey(secondKey, *secondLock, touch)) {
        secondDoor->hide();
        secondArrow.unlock();
        record(Sceane_4_lvl_1_1_Hint_2, kDone);
        playEffectOver("Stone open.mp3");
        // The second door leads on by itself, while the first waits for a tap on its arrow.
        fadeTo<Sceane_4_lvl_7>(0.5);
    }
}

bool Sceane_4_lvl_1_1::turnKey(Draggable& key, const Node& doorLock, Point touch) {
    // False means that the key has not reached its lock. Past this line it is centred on the lock
    // and locked, and the caller opens the door.
    if (!key.dragOnto(doorLock, touch)) return false;
    key->position = doorLock.position;
    lock(*key);
    return true;
}

void Sceane_4_lvl_1_1::giveHint() {
    click();
    clock.face().run(tapBounce(absolute));
    // The tap still clicks and bounces when there is no hint to give. From 1 the hint moves the
    // state to 0, so a second tap stops here; opening the door later records 2.
    if (firstDoorState != kShut) return;
    clock.spendOn(*firstKey);
    firstDoorState.mirror = kHintGiven;
}

void Sceane_4_lvl_1_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
