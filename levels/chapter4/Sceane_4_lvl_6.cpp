/*
 * Plays a scene in which a broom is dragged onto a heap of rubbish and then tapped to sweep it
 * aside, so that a key can be taken. One saved task value holds the progress: setUp restores it
 * and lays out the broom, key and exit to match, and the touch handlers record each new step. A
 * drag starts in touchBegan, is tested against the heap in touchMoved and ends in touchEnded.
 * Taking the key is what unlocks the exit.
 */
#include "levels/chapter4/Sceane_4_lvl_6.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/chapter4/Sceane_4_lvl_5.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// The two lists pair up by index: sweep moves the first piece from {493, 383} to {500, 400}. A
// spot added to kHeaped needs one in kScattered too, or sweep reads past its end.
constexpr Spot kHeaped[] = {{493, 383}, {462, 365}, {505, 359}, {468, 409}, {438, 389}};
constexpr Spot kScattered[] = {{500, 400}, {450, 200}, {550, 400}, {300, 409}, {400, 300}};
constexpr Spot kBroomSlot{270, 48}, kKeySlot{276, 53};

Progress& task = Sceane_4_lvl_6_Task;

}  // namespace

bool Sceane_4_lvl_6::setUp() {
    listenForTouches();
    restore(task);
    purgeScene(*this);

    canvas.backdrop("Sceane_4_lvl_6_bg_2.png");
    canvas.backdrop("Sceane_4_lvl_6_bg_1.png");
    canvas.particles("Smok_paricals.plist", {});
    canvas.sprite("Sceane_4_lvl_6_wood.png", {.at = {614, 426}});
    canvas.particles("Class_4_lvl_6_bg_plist.plist", {.at = {610, 277}});
    for (int number = 1; const Spot at : kHeaped)
        rubbish.push_back(canvas.sprite(numbered("Sceane_4_lvl_5_garbag_%d.png", number++), {.at = at, .z = 1}));
    key = canvas.sprite("Sceane_4_lvl_6_bgkey.png", {.at = {471, 382}, .visible = false});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_left.png", {833, 607});
    broom.sprite = canvas.sprite("Sceane_4_lvl_5_broom_1.png", {.at = kBroomSlot, .scale = 0.5});
    standingBroom = canvas.sprite("Sceane_4_lvl_5_broom_1.png", {.at = {490, 480}, .scale = 0});
    heap = addUnseenArea(canvas, "CloseSelected.png", {461, 389});
    broomMarker = addObjectiveMarker(canvas, *broom);
    keyMarker = addObjectiveMarker(canvas, *key);

    // The heap is back on every visit, and the key is not seen until it has been swept.
    if (task == kBroomPlaced || task == kKeyTaken) {
        broomMarker->hide();
        standBroomUp();
    }
    // With the task at 2 both blocks run; at 1 only the one above does, and the exit stays shut.
    if (task == kKeyTaken) {
        keyMarker->hide();
        key->position = kKeySlot;
        exit.unlock();
    }
    return true;
}

bool Sceane_4_lvl_6::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_5>(1.0);
    if (exit.tap(touch)) fadeTo<Sceane_4_lvl_1_1>(1.0);
    if (isHit(*broom, touch)) {
        click();
        broom.selected = true;
    }
    if (isHit(*standingBroom, touch)) sweep();
    if (isHit(*key, touch)) takeKey();  // a lucky tap finds it unswept
    return true;
}

void Sceane_4_lvl_6::touchMoved(Point touch) {
    if (!broom.dragOnto(*heap, touch)) return;
    standBroomUp();
    // The key can be tapped before the broom is placed, so the task may already be 2 when this
    // offers 1; a plain record would lower it.
    recordRise(task, kBroomPlaced, Flush::Yes);
}

void Sceane_4_lvl_6::touchEnded(Point touch) {
    broom.release(kBroomSlot);
    logTouchEnd(touch);
}

void Sceane_4_lvl_6::standBroomUp() {
    lock(*broom);
    unlock(*standingBroom);
}

void Sceane_4_lvl_6::sweep() {
    standingBroom->run(repeat(3, frames("Sceane_4_lvl_5_broom_%d.png", 3, 0.2)));
    playEffect("Broom.mp3");
    for (size_t index = 0; index < rubbish.size(); ++index) rubbish[index]->position = kScattered[index];
    broomMarker->hide();
    key->show();
}

// The key is not locked afterwards, so another tap can come here again; it repeats the move to the
// same slot and the same record.
void Sceane_4_lvl_6::takeKey() {
    click();
    keyMarker->hide();
    redirect(*key, moveTo(1.0, kKeySlot));
    key->setZ(100);
    recordRise(task, kKeyTaken, Flush::Yes);
    exit.unlock();
}

}  // namespace game
