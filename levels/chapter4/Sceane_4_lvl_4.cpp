/*
 * Runs a scene that hands over to a jigsaw and takes up its result on return. Two saved keys steer
 * it: its own, which says what has been collected here, and the jigsaw's, which is read but never
 * written. setUp combines the two to decide whether the sticker still opens the jigsaw and whether
 * the sign can be taken. Taking the sign unlocks the exit.
 */
#include "levels/chapter4/Sceane_4_lvl_4.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_3.h"
#include "levels/chapter4/Sceane_4_lvl_4_1.h"
#include "levels/chapter4/Sceane_4_lvl_5.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& task = Sceane_4_lvl_4_Task;
enum Task { kUntouched, kStickerTaken, kSignTaken };

// Written by the jigsaw scene. Besides that scene's two named values, setUp also tests it for
// kNotDone.
Progress& jigsaw = Sceane_4_lvl_4_1_Task;

constexpr Spot kBox{192, 187}, kStickerSlot{273, 48};

}  // namespace

bool Sceane_4_lvl_4::setUp() {
    listenForTouches();
    restore(task);
    purgeScene(*this);

    canvas.sprite("Sceane_4_lvl_4_bg_2.png", {.at = {639, 458}});
    canvas.sprite("Sceane_4_lvl_4_bg_3.png", {.at = {908, 213}});
    canvas.backdrop("Sceane_4_lvl_4_bg_1.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    canvas.sprite("Sceane_4_lvl_4_wodpart.png", {.at = {819, 307}});
    closedBox = canvas.sprite("Sceane_4_lvl_4_close_box.png", {.at = kBox});
    openBox = canvas.sprite("Sceane_4_lvl_4_open_box.png", {.at = kBox, .visible = false});
    // Created Waiting on every visit; setUp makes it Ready if it is loose, and touchBegan does so
    // if it was taken before.
    sign = canvas.sprite("Sceane_4_lvl_2_signe.png", {.at = {374, 448}, .z = 60, .opacity = Opacity::Waiting});
    canvas.sprite("Sceane_4_lvl_4_cap.png", {.at = {407, 457}, .z = 60});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addBeacon("Hint_arrow_left.png", {638, 468});
    sticker = canvas.sprite("Sceane_4_lvl_4_stiker.png", {.at = {194, 192}, .scale = 0.7, .visible = false});
    ParticleEffect* boxMarker = addObjectiveMarker(canvas, *closedBox);
    signMarker = addObjectiveMarker(canvas, *sign);

    // The sign is back on the wall on every visit.
    if (task == kUntouched) clock.setclock();
    // Three cases with the task at kStickerTaken: an unsolved jigsaw leaves the sign fixed and the
    // sticker usable, kAssembled loosens the sign and retires the sticker, and kBroomTaken loosens
    // the sign and leaves the sticker usable. At kSignTaken, only kAssembled makes the sign loose
    // here.
    const bool isStickerTaken = task == kStickerTaken || task == kSignTaken;
    // The jigsaw loosens the sign, and it stays loose until it is taken, however often the player leaves.
    const bool isSignLoose =
        jigsaw == Sceane_4_lvl_4_1::kAssembled || (task == kStickerTaken && jigsaw == Sceane_4_lvl_4_1::kBroomTaken);
    if (isStickerTaken) showBoxOpen();
    if (isStickerTaken || isSignLoose) {
        sticker->show();
        sticker->position = kStickerSlot;
        boxMarker->hide();
    }
    if (isSignLoose) sign->opacity = Opacity::Ready;
    // The sticker opens the jigsaw again if that was left unsolved, or once it has given up its broom.
    const bool isJigsawOpen = (task == kStickerTaken && jigsaw == kNotDone) || jigsaw == Sceane_4_lvl_4_1::kBroomTaken;
    if (isStickerTaken && !isJigsawOpen) sticker->opacity = Opacity::Waiting;
    if (task == kSignTaken) exit.unlock();
    return true;
}

bool Sceane_4_lvl_4::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_3>(1.0);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_4_lvl_5>(1.0);
    }
    if (isHit(*closedBox, touch)) {
        click();
        showBoxOpen();
    }
    // Must precede the sign's own check below, so that a sign collected on an earlier visit can be
    // taken again with the first touch.
    if (task == kSignTaken) sign->opacity = Opacity::Ready;
    // A tap on the middle of the closed box opens it and takes the sticker in one.
    if (pressOnce(*sticker, touch)) {
        sticker->run(collectFlight(kStickerSlot, absolute(1)));
        fadeTo<Sceane_4_lvl_4_1>(0.5);
        // The sticker can be pressed again after the sign was taken; recordRise then keeps
        // kSignTaken instead of falling back to kStickerTaken.
        recordRise(task, kStickerTaken);
    }
    if (pressOnce(*sign, touch)) takeSign();
    // The hint goes to the box before the sticker is taken and to the sign after it. At kSignTaken
    // nothing is left to show, and no hint is spent.
    if (clock.tap(touch, tapBounce(absolute)) && (task == kUntouched || task == kStickerTaken))
        clock.spendOn(task == kUntouched ? *closedBox : *sign, "tool_1");
    return true;
}

// Shows the sticker along with the open box; on a return visit setUp then moves it on to its slot.
void Sceane_4_lvl_4::showBoxOpen() {
    closedBox->hide();
    openBox->show();
    sticker->show();
}

// Unlocks the exit directly, because setUp does so only for a sign already taken when the scene is
// built.
void Sceane_4_lvl_4::takeSign() {
    click();
    signMarker->hide();
    redirect(*sign, collectFlight({350, 48}, absolute(1)));
    recordRise(task, kSignTaken);
    exit.unlock();
}

void Sceane_4_lvl_4::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
