/*
 * Runs a puzzle in which two tools break a box, and the arrow and skull are then taken in turn.
 * Two saved values advance side by side: boxTask for the chisel, the breaking and the skull,
 * hammerTask for the hammer and the arrow. Opening the lid readies the tools, touchBegan picks one
 * up, touchMoved puts it in and breaks the box once both are in, and further taps collect the
 * finds. setUp rebuilds the scene from the two values.
 */
#include "levels/chapter5/Sceane_5_lvl_3.h"

#include "app/state/Progress.h"
#include "levels/chapter5/Sceane_5_lvl_2_1.h"
#include "levels/chapter5/Sceane_5_lvl_4.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& boxTask = Sceane_5_lvl_3_Task_1;
enum BoxTask { kUntouched, kChiselIn, kBoxBroken, kSkullTaken };

Progress& hammerTask = Sceane_5_lvl_3_Task_2;
// In a full run the pair boxTask, hammerTask goes from 0, 0 to 1, 1 with both tools in, 2, 1 when
// the box breaks, 2, 2 with the arrow and 3, 2 with the skull.
enum HammerTask { kHammerIn = 1, kArrowTaken };

constexpr Spot kChiselSlot{285, 50}, kHammerSlot{460, 50}, kArrowSlot{309, 47}, kSkullSlot{430, 54};
constexpr double kToolSize = 0.5;

}  // namespace

bool Sceane_5_lvl_3::setUp() {
    listenForTouches();
    restore(boxTask);
    restore(hammerTask);
    purgeScene(*this);

    canvas.backdrop("Sceane_5_lvl_3_bg_1.png");
    canvas.sprite("Sceane_5_lvl_3_bg_2.png", {.at = {365, 410}});
    smoke = canvas.particles("Smok_paricals.plist", {.at = {375, 352}, .scale = absolute(1)});
    closedBox = canvas.sprite("Sceane_5_lvl_3_box_1.png", {});
    openBox = canvas.sprite("Sceane_5_lvl_3_box_2.png", {.visible = false});
    brokenBox = canvas.sprite("Sceane_5_lvl_3_box_4.png", {.visible = false});
    skeleton = canvas.sprite("Sceane_5_lvll_3_Skeleton.png", {.at = {530, 300}, .visible = false});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {890, 668});
    chisel.sprite =
        canvas.sprite("Sceane_5_lvl_1_tool.png", {.at = kChiselSlot, .scale = kToolSize, .opacity = Opacity::Waiting});
    hammer.sprite = canvas.sprite("Sceane_5_lvl_2_Hammer.png",
                                  {.at = kHammerSlot, .scale = kToolSize, .opacity = Opacity::Waiting});
    inside = addUnseenArea(canvas, "CloseNormal.png", {538, 338}, 0);
    arrow = canvas.sprite("Sceane_5_lvl_3_arrow.png", {.at = {516, 266}, .visible = false});
    skull = canvas.sprite("Sceane_5_lvl_3_Skull.png", {.at = {906, 190}});
    boxMarker = addObjectiveMarker(canvas, *closedBox);
    skeletonMarker = addObjectiveMarker(canvas, *skeleton);

    // A player who left after breaking the box is handed its arrow and the skull. Short of that, the box is shut
    // again, though a tool that was put in still counts.
    if (boxTask == kBoxBroken) record(boxTask, kSkullTaken);
    if (boxTask == kUntouched) clock.setclock();
    if (hammerTask == kArrowTaken || boxTask == kSkullTaken) {
        showBoxBroken();
        arrow->position = kArrowSlot;
        boxMarker->hide();
    }
    if (boxTask == kSkullTaken) {
        skeletonMarker->hide();
        skull->position = kSkullSlot;
        exit.unlock();
    }
    return true;
}

bool Sceane_5_lvl_3::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_5_lvl_2_1>(0.5);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_5_lvl_4>(0.5);
    }
    if (pressOnce(*closedBox, touch)) liftLid();
    if (isReadyAndHit(*chisel, touch)) {
        takeUp(chisel);
        chisel->scale = scaled(0.7);
    }
    // takeUp clears both selections first, so at most one tool is held; if a touch hits both, the
    // hammer wins as the later test.
    if (isReadyAndHit(*hammer, touch)) takeUp(hammer);
    if (clock.tap(touch, tapBounce(absolute), silence)) giveHint();
    if (boxTask == kBoxBroken && pressOnce(*arrow, touch)) {
        arrow->run(moveTo(1.0, kArrowSlot));
        record(hammerTask, kArrowTaken);
    }
    // The skull waits for the arrow: until hammerTask is 2, pressOnce is not even asked.
    if (hammerTask == kArrowTaken && pressOnce(*skull, touch)) {
        skull->run(moveTo(1.0, kSkullSlot));
        skeletonMarker->hide();
        record(boxTask, kSkullTaken);
        exit.reveal();
    }
    return true;
}

void Sceane_5_lvl_3::touchMoved(Point touch) {
    if (putIn(chisel, touch, {467, 306})) record(boxTask, kChiselIn);
    if (putIn(hammer, touch, {407, 346})) record(hammerTask, kHammerIn);
    // Either tool may go in first: at 0, 1 or 1, 0 this fails, and at 1, 1 the box breaks. boxTask
    // then becomes 2, so later moves do not break it again. A value kept from an earlier visit
    // counts, so one tool can be enough.
    if (boxTask == kChiselIn && hammerTask == kHammerIn) {
        showBoxBroken();
        record(boxTask, kBoxBroken);
    }
    smoke->position = touch;  // the dust follows the hand
}

void Sceane_5_lvl_3::touchEnded(Point touch) {
    if (chisel.release(kChiselSlot)) chisel->scale = scaled(kToolSize);
    hammer.release(kHammerSlot);
    logTouchEnd(touch);
}

void Sceane_5_lvl_3::liftLid() {
    click();
    closedBox->hide();
    openBox->show();
    unlock(*inside);
    chisel->opacity = hammer->opacity = Opacity::Ready;
}

void Sceane_5_lvl_3::takeUp(Draggable& tool) {
    click();
    chisel.selected = hammer.selected = false;
    tool.selected = true;
}

bool Sceane_5_lvl_3::putIn(Draggable& tool, Point touch, Spot rest) {
    if (!tool.dragOnto(*inside, touch)) return false;
    // touchBegan takes up a tool only when it is ready, so this keeps one already put in from
    // being picked up again.
    tool->opacity = Opacity::Waiting;
    tool->position = rest;
    return true;
}

void Sceane_5_lvl_3::showBoxBroken() {
    for (Sprite* gone : {closedBox, chisel.sprite, hammer.sprite}) lock(*gone);
    openBox->hide();
    for (Sprite* found : {brokenBox, skeleton, arrow}) found->show();
}

// With only the chisel in, at 1, 0, none of the conditions holds and no hint is spent.
void Sceane_5_lvl_3::giveHint() {
    if (boxTask == kUntouched) clock.spendOn(*closedBox, "tool_1");
    if (boxTask == kBoxBroken) clock.spendOn(*arrow, "tool_1");
    if (hammerTask == kArrowTaken) clock.spendOn(*skull, "tool_1");
}

}  // namespace game
