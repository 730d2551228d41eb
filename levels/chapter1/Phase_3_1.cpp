/*
 * Lets the player drag the hook from the panel onto the horse's ladder. touchBegan selects the
 * hook, touchMoved drags it until it meets the target, and touchEnded sends it back to the panel.
 * Meeting the target starts a timed animation, and a timer then returns to the yard; the back
 * button does so at any moment.
 */
#include "levels/chapter1/Phase_3_1.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Phase_3.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {

bool Phase_3_1::setUp() {
    listenForTouches();
    purgeScene(*this);
    playSceneMusic(kRoomMusic);
    record(Phase_3_Get_Hint_1, Phase_3::kLadderGained);

    back.add({140, 620}, 50);
    canvas.backdrop("Pahse_3_Zoom_Bg.png");
    canvas.backdrop("Phase_3_panal.png");
    canvas.backdrop("Phase_3_hourse_Zoom.png");
    canvas.sprite("book_btn.png", {.at = {512, 46}, .scale = 1.3, .z = 50});
    caughtLadder = canvas.sprite("Pahse_3_use_stilelage.png", {.at = {320, 189}, .scale = 1.3, .z = 50});
    gainedLadder = canvas.sprite("Phase_3_stile.png", {.at = {512, 45}, .scale = 0, .z = 55});
    hungHook = canvas.sprite("Phase_3_use_hook.png", {.at = {331, 183}, .z = 55, .visible = false});
    hook.sprite = canvas.sprite("Phase_3_use_hook.png", {.at = {512, 45}, .z = 50});
    // Lies over the caught ladder, {305, 200} against {320, 189}, so the hook meets it when
    // dragged to that picture.
    target = addUnseenArea(canvas, "hidden_img.png", {305, 200}, 0.7);
    return true;
}

bool Phase_3_1::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    if (isHit(*hook, touch)) {
        clickOver();
        hook.selected = true;
    }
    if (back.press(touch, clickOver)) fadeTo<Phase_3>(1.0);
    return true;
}

void Phase_3_1::touchMoved(Point touch) {
    if (hook.dragOnto(*target, touch)) pullLadderFree();
}

void Phase_3_1::touchEnded(Point touch) {
    if (isHit(*hook, touch)) hook.selected = true;
    hook.release({532, 45});  // a little right of where it started
    logTouchEnd(touch);
}

void Phase_3_1::pullLadderFree() {
    playEffect("Horse Whining.mp3");
    lock(*hook);
    hungHook->show();
    // The swinging lasts until 0.3 + 5 x 0.6 = 3.3 seconds, just before the shrinking below begins
    // at 3.5.
    hungHook->run(sequence({delay(0.3), repeat(5, sequence({rotateTo(0.3, {10, -10}), rotateTo(0.3, {10, 10})}))}));
    for (Sprite* used : {hungHook, caughtLadder}) used->run(sequence({delay(3.5), scaleTo(0.5, absolute(0))}));
    // Starts as the shrinking ends, at 3.5 + 0.5 = 4.0 seconds, and is done at 4.7, before the
    // timer leaves at 5.0. A change to one of these times has to be carried through to the others.
    gainedLadder->run(sequence({delay(4.0), scaleTo(0.7, absolute(1.3))}));
    timers.once<&Phase_3_1::go_to_pahse_3>(5.0, this);
    debugLog("INTEWRSECT");
}

void Phase_3_1::go_to_pahse_3() {
    fadeTo<Phase_3>(1.0);
}

}  // namespace game
