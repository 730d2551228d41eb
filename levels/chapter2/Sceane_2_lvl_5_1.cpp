/*
 * Runs a puzzle with two tasks that can be done in either order, the ladder and the bird, and a
 * pole that can be taken once both are done. Each task has its own saved value; takePole moves
 * both from kDone to kPoleTaken together, and that opens the exit. touchBegan handles the bird and
 * the ladder first and then checks the pair, so the touch that finishes the second task also frees
 * the pole.
 */
#include "levels/chapter2/Sceane_2_lvl_5_1.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_5.h"
#include "levels/chapter2/Sceane_2_lvl_6.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& ladderHint = Sceane_2_lvl_5_1_Get_Hint_1;
Progress& birdHint = Sceane_2_lvl_5_1_Get_Hint_2;
enum Hint { kHintDue = 1, kHintOver };

Progress& ladderTask = Sceane_2_lvl_5_1_Done_Task_1;
Progress& birdTask = Sceane_2_lvl_5_1_Done_Task_2;
constexpr int kPoleTaken = 2;

constexpr Spot kTeeth[] = {{358, 474}, {324, 476}, {288, 471}, {314, 475}};

bool areBothAt(int value) {
    return ladderTask == value && birdTask == value;
}

}  // namespace

bool Sceane_2_lvl_5_1::setUp() {
    listenForTouches();
    purgeScene(*this);
    restore(ladderHint);
    restore(birdHint);
    restore(ladderTask);
    restore(birdTask);

    canvas.backdrop("Class_2_lvl_5_zoom_bg.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 200}});
    back.addPointingDown({940, 200});
    // This sprite stays invisible: it only gives the ladder's marker a place to sit, near where
    // standLadderUp puts the ladder.
    Sprite* ladderSpot = canvas.sprite("Class_2_lvl_5_steps.png", {.at = {378, 247}, .visible = false});
    pole = canvas.sprite("Class_2_lvl_5_boot_stik.png", {.at = {305, 479}, .z = 55, .opacity = Opacity::Waiting});
    for (int number = 1; const Spot at : kTeeth)
        teeth.push_back(
            canvas.sprite(numbered("Class_2_lvl_5_teeth_%d.png", number++), {.at = at, .scale = 2.5, .z = 55}));
    const auto addGrain = [this](int kind, Spot at) {
        return canvas.sprite(numbered("Class_2_lvl_5_garin_%d.png", kind), {.at = at, .z = 1});
    };
    // Only the two grains of kind 1 are kept, since setUp locks them once the bird has been chased
    // off; the other four stay put.
    birdsGrain = {addGrain(1, {556, 169}), addGrain(1, {538, 174})};
    addGrain(2, {602, 208});
    addGrain(2, {586, 194});
    addGrain(3, {630, 192});
    addGrain(3, {570, 204});
    hud.addHintButtonStrip();  // the clock's frames take the magnifying glass's place at once
    ladder = canvas.sprite("sceane_2_lvl_5_steps.png", {.at = {291, 50}, .scale = 0.5});
    exit.addNodding("Hint_arrow_up.png", {624, 515}, 0);
    bird = canvas.sprite("Bird_11.png", {.at = {282, 588}, .z = 5});
    birdMarker = addObjectiveMarker(canvas, *bird);
    ladderMarker = addObjectiveMarker(canvas, *ladderSpot);
    clock.setclock();

    // The pole is back between the teeth on every visit.
    const bool solved = areBothAt(kPoleTaken);
    // solved is tested as well because takePole has by then moved both tasks past kDone, and the
    // second test alone would fail.
    if (solved || ladderTask == kDone) standLadderUp();
    if (solved || birdTask == kDone) {
        lock(*bird);
        for (Sprite* eaten : birdsGrain) lock(*eaten);
    }
    if (solved) {
        exit.unlock();
        birdMarker->hide();
        ladderMarker->hide();
    }
    return true;
}

bool Sceane_2_lvl_5_1::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_2_lvl_5>(1.0);
    if (exit.tap(touch)) fadeTo<Sceane_2_lvl_6>(1.0);
    if (clock.tap(touch, tapBounce(absolute))) giveHint();
    if (pressOnce(*bird, touch)) chaseBird();
    if (isReadyAndHit(*ladder, touch)) useLadder();
    // On a return visit with both tasks done but the pole not taken, the teeth stand closed again
    // until the first touch anywhere.
    if (areBothAt(kDone)) {
        for (Sprite* tooth : teeth) tooth->hide();
        pole->opacity = Opacity::Ready;
    }
    if (pressOnce(*pole, touch)) takePole();
    if (areBothAt(kPoleTaken)) exit.unlock();
    return true;
}

void Sceane_2_lvl_5_1::chaseBird() {
    playEffect("Bird Fly.mp3");
    birdMarker->hide();
    bird->run(frames("Bird_%d.png", 15, 0.2));
    // The flight takes 2.0 + 0.5 + 2.0 = 4.5 seconds and runs alongside the wing frames.
    bird->run(sequence({moveTo(2.0, Spot{500, 250}), delay(0.5), moveTo(2.0, Spot{1100, 362})}));
    record(birdHint, kHintOver);
    record(birdTask, kDone);
}

void Sceane_2_lvl_5_1::useLadder() {
    record(ladderHint, kHintOver);
    ladderMarker->hide();
    record(ladderTask, kDone);
    standLadderUp();
    // Without the test, a bird chased off before the ladder was used would have its hint turned
    // back from kHintOver to kHintDue.
    if (birdTask != kDone) record(birdHint, kHintDue);
}

void Sceane_2_lvl_5_1::standLadderUp() {
    // Waiting keeps isReadyAndHit from passing, so a ladder that stands, now or from an earlier
    // visit, cannot be used again.
    ladder->opacity = Opacity::Waiting;
    ladder->position = Spot{355, 276};
    ladder->scale = scaled(1.5, 1.7);
}

void Sceane_2_lvl_5_1::takePole() {
    pole->run(moveTo(0.7, Spot{290, 55}));
    record(ladderTask, kPoleTaken);
    record(birdTask, kPoleTaken);
    clock.makeReady();
}

void Sceane_2_lvl_5_1::giveHint() {
    if (ladderHint == kHintDue) clock.spendOn(*ladder, "tool_1");
    if (birdHint == kHintDue) clock.spendOn(*bird, "tool_2");
    if (areBothAt(kDone)) clock.spendOn(*pole);
    if (areBothAt(kPoleTaken)) clock.spendOn(*exit.sprite, "Go to necxt lavel...");
}

void Sceane_2_lvl_5_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
