/*
 * Plays a two-step puzzle: the cutter is dragged onto the rope, and then the grain is touched to
 * open the exit. touchBegan selects the cutter, touchMoved drags it and calls cutRope, and a later
 * touch on the grain reaches stirGrain. Sceane_2_lvl_5_Task carries the progress between these
 * steps and between visits, so setUp restores it before arranging the sprites.
 */
#include "levels/chapter2/Sceane_2_lvl_5.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_4.h"
#include "levels/chapter2/Sceane_2_lvl_5_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

enum Task { kRopeCut = 1, kGrainStirred };
// Only the mirror is ever closed, so the hint at the cutter is open again on every visit.
enum CutterHint { kHintClosed, kHintOpen };

constexpr Spot kCutterSlot{381, 54};

}  // namespace

bool Sceane_2_lvl_5::setUp() {
    listenForTouches();
    restore(Sceane_2_lvl_5_Hint);
    restore(Sceane_2_lvl_5_Task);
    purgeScene(*this);
    playEffect("Bird Fly.mp3");

    canvas.backdrop("Class_2_lvl_5_bg.png");
    back.addPointingDown({940, 200});
    grain = canvas.sprite("Class_2_lvl_5_grain.png", {.at = {649, 265}});
    exit.addNodding("Hint_arrow_down.png", {644, 313}, 0);
    hud.addHintButtonStrip();  // the clock's frames take the magnifying glass's place at once
    canvas.sprite("sceane_2_lvl_5_steps.png", {.at = {291, 51}, .scale = 0.5});
    rope = canvas.sprite("Class_2_lvl_5_find_rope.png", {.at = {53, 441}});
    coiledRope = canvas.sprite("Class_2_lvl_5_find_panl_roap.png", {.at = {386, 41}, .visible = false});
    cutter.sprite = canvas.sprite("Class_2_lvl_4_cutter.png", {.at = kCutterSlot, .scale = 1.1, .z = 55});
    butterfly = canvas.sprite("Class_2_lvl_5_buterfly_1.png", {.at = {279, 636}});
    parrot = canvas.sprite("Class_2_lvl_5_parrot_1.png", {.at = {778, 662}});
    canvas.particles("Claas_2_lvl_5_plist.plist", {.at = {200, 770}});
    cutterMarker = addObjectiveMarker(canvas, *cutter);
    grainMarker = addObjectiveMarker(canvas, *grain);

    // The rope hangs again on every visit.
    if (Sceane_2_lvl_5_Hint == kHintOpen || Sceane_2_lvl_5_Task == kRopeCut) clock.setclock();
    if (Sceane_2_lvl_5_Task == kRopeCut) exit.unlock();
    if (Sceane_2_lvl_5_Task == kGrainStirred) {
        cutter->hide();
        cutterMarker->hide();
        grainMarker->hide();
        coiledRope->show();
        exit.unlock();
    }
    Parrote_Animation();
    Butterfly_Animation();
    return true;
}

// The parrot crosses the room once, and then flaps where it is.
void Sceane_2_lvl_5::Parrote_Animation() {
    // The target is a fixed point, so when forever repeats the pair the move has no distance left
    // and only the frames show.
    parrot->run(forever(together({moveTo(5.0, Spot{100, 100}), frames("Class_2_lvl_5_parrot_%d.png", 16, 0.2)})));
}

void Sceane_2_lvl_5::Butterfly_Animation() {
    butterfly->run(forever(frames("Class_2_lvl_5_buterfly_%d.png", 8, 0.2)));
}

bool Sceane_2_lvl_5::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    hud.journal.tap(touch);
    if (back.press(touch, clickOver)) fadeTo<Sceane_2_lvl_4>(1.0);
    if (isReadyAndHit(*cutter, touch)) {
        cutterMarker->hide();
        clickOver();
        // Stops giveHint from pointing at a cutter that has already been picked up.
        Sceane_2_lvl_5_Hint.mirror = kHintClosed;
        cutter.selected = true;
    }
    // The grain answers only at kRopeCut: before that the rope still has to be cut, and stirGrain
    // moves the task on to kGrainStirred, so it runs just once.
    if (Sceane_2_lvl_5_Task == kRopeCut && isHit(*grain, touch)) stirGrain();
    if (exit.tap(touch, clickOver)) fadeTo<Sceane_2_lvl_5_1>(1.0);
    if (clock.tap(touch, sequence({scaleTo(0.3, scaled(1.1)), scaleTo(0.5, scaled(1))}), clickOver)) giveHint();
    return true;
}

void Sceane_2_lvl_5::touchMoved(Point touch) {
    if (cutter.dragOnto(*rope, touch)) cutRope();
}

void Sceane_2_lvl_5::touchEnded(Point touch) {
    cutter.release(kCutterSlot);
    logTouchEnd(touch);
}

void Sceane_2_lvl_5::cutRope() {
    // Waiting makes isReadyAndHit refuse the cutter, so it cannot be picked up again while it
    // pulses and vanishes.
    cutter->opacity = Opacity::Waiting;
    cutter->position = rope->position;
    cutter->run(repeat(3, scaleSteps(0.1, scaled, {1.5, 1.3})));
    // This runs alongside the pulses above: after 1.0 second the cutter's scale drops to 0 in no
    // time, which takes it out of sight.
    cutter->run(sequence({delay(1.0), scaleTo(0, absolute(0))}));
    recordRise(Sceane_2_lvl_5_Task, kRopeCut);
    lock(*rope);
    coiledRope->show();
}

void Sceane_2_lvl_5::stirGrain() {
    grainMarker->hide();
    grain->run(scaleSteps(0.3, scaled, {1.1, 1}));
    exit.unlock();
    recordRise(Sceane_2_lvl_5_Task, kGrainStirred);
}

void Sceane_2_lvl_5::giveHint() {
    if (Sceane_2_lvl_5_Hint == kHintOpen) clock.spendOn(*cutter);
    // With the rope cut the grain is the next step, so the clock points at it until stirGrain
    // raises the task.
    if (Sceane_2_lvl_5_Task == kRopeCut) clock.spendOn(*grain);
}

}  // namespace game
