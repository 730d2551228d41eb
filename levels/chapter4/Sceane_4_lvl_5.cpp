/*
 * Runs a chain of steps: take two planks, lay them, set three signs, open a gate. Progress is
 * spread over four saved keys, and the Step constants name the value of each key that stands for a
 * step. Touch handlers test whether a step is current before allowing the next, and reach a step
 * as soon as its action is done. setUp restores the keys and completes a step that was cut short,
 * and restoreView then arranges the sprites to match.
 */
#include "levels/chapter4/Sceane_4_lvl_5.h"

#include <algorithm>

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_4.h"
#include "levels/chapter4/Sceane_4_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_7.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// A key and one of its values. The four keys each count several steps, and only rise.
struct Step {
    // Tests for the exact value, not for "at least": once the key has risen further, the step no
    // longer counts as current.
    bool isCurrent() const { return progress == value; }
    // Reaching a step the key has already passed changes nothing, so handlers may call this again
    // for repeated touches.
    void reach() const { recordRise(progress, value, Flush::Yes); }

    Progress& progress;
    int value;
};

constexpr Step kUntouched{Sceane_4_lvl_5_Hint_1, 1};
// The plank steps, like the slots and rests below, are indexed as the planks array is, and the
// sign steps as signs is. Sceane_4_lvl_5_Hint_1, for example, is 2 when the first plank is taken,
// 3 when it is laid and 4 when the first sign is set.
constexpr Step kPlankTaken[] = {{Sceane_4_lvl_5_Hint_1, 2}, {Sceane_4_lvl_5_Hint_2, 1}};
constexpr Step kBothPlanksTaken{Sceane_4_lvl_5_Task_1, 1};
constexpr Step kPlankLaid[] = {{Sceane_4_lvl_5_Hint_1, 3}, {Sceane_4_lvl_5_Hint_2, 2}};
constexpr Step kBridgeMended{Sceane_4_lvl_5_Task_2, 1};
constexpr Step kSignSet[] = {{Sceane_4_lvl_5_Hint_1, 4}, {Sceane_4_lvl_5_Hint_2, 3}, {Sceane_4_lvl_5_Task_1, 2}};
constexpr Step kAllSignsSet{Sceane_4_lvl_5_Task_2, 2};
constexpr Step kGateOpened{Sceane_4_lvl_5_Task_1, 3};

constexpr Spot kPlankSlots[] = {{487, 45}, {610, 45}};
constexpr Spot kPlankRests[] = {{395, 359}, {411, 349}};
constexpr Spot kSignSlots[] = {{261, 52}, {330, 50}, {395, 50}};

// Holds only while no key has moved on. Both planks taken means 2 and 1; laying the first makes it
// 3 and 1, and the taken steps are no longer all current.
bool areAllCurrent(std::span<const Step> steps) {
    return std::ranges::all_of(steps, &Step::isCurrent);
}

// Of the things under the touch, the last becomes the one of its group that is carried.
void select(auto& group, Point touch) {
    // Works for planks and signs alike, since both have a carried member. A touch that hits none
    // of the group leaves its selection as it was.
    for (auto& touched : group) {
        if (!isHit(*touched.carried, touch)) continue;
        click();
        for (auto& each : group) each.carried.selected = &each == &touched;
    }
}

}  // namespace

bool Sceane_4_lvl_5::setUp() {
    listenForTouches();
    purgeScene(*this);
    // The four keys must be restored before the catch-up checks and restoreView read them.
    restore(Sceane_4_lvl_5_Hint_1);
    restore(Sceane_4_lvl_5_Hint_2);
    restore(Sceane_4_lvl_5_Task_1);
    restore(Sceane_4_lvl_5_Task_2);

    canvas.sprite("Sceane_4_lvl_5_bg_2.png", {.at = {471, 71}});
    canvas.sprite("Sceane_4_lvl_5_bg_3.png", {.at = {732, 504}});
    canvas.backdrop("Sceane_4_lvl_5_bg_1.png");
    canvas.particles("Fog.plist", {.at = {286.372437, 54.542267}});
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    gate = canvas.sprite("Sceane_4_lvl_5_wood_gate.png", {.at = {50, 613}});
    darkness = canvas.sprite("Sceane_4_lvl_5_black_bg.png", {.at = {120, 597}});
    crystal = canvas.sprite("Sceane_4_lvl_5_crysat_1.png", {.at = {49, 737}});
    stone = canvas.sprite("Sceane_4_lvl_5_sign_stone.png", {.at = {50, 424}});
    canvas.sprite("Sceane_4_lvl_5_bridge_part_3.png", {.at = {422, 337}});
    // The carried planks wait in their slots at scale 0 until pickUp exchanges them for the lying
    // ones.
    planks[0].carried.sprite =
        canvas.sprite("Sceane_4_lvl_5_bridge_part_1.png", {.at = kPlankSlots[0], .scale = 0, .z = 60});
    planks[1].carried.sprite =
        canvas.sprite("Sceane_4_lvl_5_bridge_part_2.png", {.at = kPlankSlots[1], .scale = 0, .z = 60});
    planks[0].lying = canvas.sprite("Sceane_4_lvl_5_bridge_part_3.png", {.at = {300, 337}, .z = 60});
    planks[1].lying = canvas.sprite("Sceane_4_lvl_5_bridge_part_1.png", {.at = {67, 304}, .z = 60});
    hud.addClockStrip();
    back.add({949, 658});
    exit.addBeacon("Hint_arrow_up.png", {50, 617});
    signs[0].carried.sprite = canvas.sprite("Sceane_4_lvl_2_signe.png", {.at = kSignSlots[0]});
    signs[1].carried.sprite = canvas.sprite("Sceane_4_lvl_3_signe.png", {.at = kSignSlots[1]});
    signs[2].carried.sprite = canvas.sprite("Sceane_4_lvl_4_sign.png", {.at = kSignSlots[2]});
    signs[0].set = canvas.sprite("Sceane_4_lvl_5_signe_1.png", {.at = {29, 431}, .scale = 0});
    signs[1].set = canvas.sprite("Sceane_4_lvl_5_signe_2.png", {.at = {78, 433}, .scale = 0});
    signs[2].set = canvas.sprite("Sceane_4_lvl_5_signe_3.png", {.at = {123, 433}, .scale = 0});
    // An unseen drop target over the hole; touchMoved then puts each plank at its own rest close
    // by.
    gap = addUnseenArea(canvas, "CloseNormal.png", {408, 348});
    for (Plank& plank : planks) plank.marker = addObjectiveMarker(canvas, *plank.lying);
    bothPlanksMarker = addObjectiveMarker(canvas, *planks[1].lying);
    bothPlanksMarker->hide();
    signMarker = addObjectiveMarker(canvas, *signs[0].carried);
    signMarker->hide();
    crystalMarker = addObjectiveMarker(canvas, Spot{55, 720});

    // Each step is saved as it is made. A game cut off between the last plank, or the last sign, and the step that it
    // completes takes that step now, so that nothing has to be put in place twice.
    if (areAllCurrent(kPlankLaid) && Sceane_4_lvl_5_Task_2 < kBridgeMended.value) kBridgeMended.reach();
    if (areAllCurrent(kSignSet) && Sceane_4_lvl_5_Task_2 < kAllSignsSet.value) kAllSignsSet.reach();

    if (kUntouched.isCurrent()) clock.setclock();
    restoreView();
    return true;
}

// Planks and signs are shown in place only once all of their kind are; until then they are back where they were.
void Sceane_4_lvl_5::restoreView() {
    // Any of three keys can vouch for the signs, among them that of a later scene, whose axe being
    // taken also counts.
    const bool areSignsSet =
        kAllSignsSet.isCurrent() || kGateOpened.isCurrent() || Sceane_4_lvl_7_Task == Sceane_4_lvl_7::kAxeTaken;
    if (kBothPlanksTaken.isCurrent()) {
        for (Plank& plank : planks) pickUp(plank);
        planks[0].marker->hide();
    }
    // Signs can be set only after the bridge is mended, so set signs imply laid planks. The second
    // test is needed because Sceane_4_lvl_5_Task_2 then stands at 2, where kBridgeMended is no
    // longer current.
    if (kBridgeMended.isCurrent() || areSignsSet) {
        for (Plank& plank : planks) {
            pickUp(plank);
            plank.carried->position = kPlankRests[1];
            plank.marker->hide();
        }
    }
    if (areSignsSet)
        for (Sign& sign : signs) setInStone(sign);
    if (kGateOpened.isCurrent()) openGate();
}

bool Sceane_4_lvl_5::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_4>(1.0);
    if (exit.tap(touch)) fadeTo<Sceane_4_lvl_6>(1.0);
    for (size_t index = 0; index < planks.size(); ++index) {
        if (!isHit(*planks[index].lying, touch)) continue;
        pickUp(planks[index]);
        kPlankTaken[index].reach();
    }
    // Stays true on each touch until a plank is laid, so the marker is shown again until then; a
    // touch on the second carried plank hides it just below.
    if (areAllCurrent(kPlankTaken)) {
        kBothPlanksTaken.reach();
        bothPlanksMarker->show();
    }
    // Neither plank can be selected before both are taken, so a single plank cannot be laid early.
    if (kBothPlanksTaken.isCurrent()) {
        select(planks, touch);
        if (isHit(*planks[1].carried, touch)) bothPlanksMarker->hide();
    }
    // Signs can be picked up only between the mended bridge and the last sign:
    // Sceane_4_lvl_5_Task_2 must be exactly 1.
    if (kBridgeMended.isCurrent()) select(signs, touch);
    if (clock.tap(touch, tapBounce(absolute))) giveHint();
    // Sceane_4_lvl_5_Task_2 stays at 2 afterwards, so the crystal still answers once the gate is
    // open; a repeated tap leaves the same state. The exit was tested earlier in this touch, so
    // passing the gate takes another one.
    if (kAllSignsSet.isCurrent() && isHit(*crystal, touch)) {
        crystalMarker->hide();
        kGateOpened.reach();
        openGate();
    }
    return true;
}

void Sceane_4_lvl_5::touchMoved(Point touch) {
    for (size_t index = 0; index < planks.size(); ++index) {
        if (!planks[index].carried.dragOnto(*gap, touch)) continue;
        planks[index].carried->position = kPlankRests[index];
        kPlankLaid[index].reach();
    }
    // Both planks are deselected here, so that touchEnded has none left to send back to its slot.
    if (areAllCurrent(kPlankLaid)) {
        for (Plank& plank : planks) plank.carried.selected = false;
        kBridgeMended.reach();
        signMarker->show();
    }
    // All three signs share the stone as drop target. The first raises its key from 3 to 4, the
    // second from 2 to 3 and the third from 1 to 2; when all stand there, kAllSignsSet is reached.
    for (size_t index = 0; index < signs.size(); ++index) {
        if (!signs[index].carried.dragOnto(*stone, touch)) continue;
        setInStone(signs[index]);
        kSignSet[index].reach();
    }
    if (areAllCurrent(kSignSet)) {
        for (Sign& sign : signs) sign.carried.selected = false;
        kAllSignsSet.reach();
    }
}

// If a plank and a sign are both carried, only the plank goes back.
void Sceane_4_lvl_5::touchEnded(Point touch) {
    bool returned = false;
    // The || stops calling release once one call has returned true, and the result carries over
    // into the loop for the signs.
    for (size_t index = 0; index < planks.size(); ++index)
        returned = returned || planks[index].carried.release(kPlankSlots[index]);
    for (size_t index = 0; index < signs.size(); ++index)
        returned = returned || signs[index].carried.release(kSignSlots[index]);
    logTouchEnd(touch);
}

// Exchanges the plank on the ground for the one in the slot. It serves both a live touch and
// restoreView, and it saves nothing; the caller reaches the step.
void Sceane_4_lvl_5::pickUp(Plank& plank) {
    lock(*plank.lying);
    unlock(*plank.carried);
}

// The dragged sign is not moved into place: it is locked, and a separate sprite already standing
// at the stone is unlocked instead.
void Sceane_4_lvl_5::setInStone(Sign& sign) {
    lock(*sign.carried);
    unlock(*sign.set);
}

// Unlocks the exit as well as clearing the view, so restoreView must call it on return visits too,
// or the way on would stay shut.
void Sceane_4_lvl_5::openGate() {
    darkness->hide();
    gate->hide();
    exit.unlock();
}

// Goes through the whole table and spends a hint for each row whose step is current. Between steps
// no row may match: with one plank taken and the other still lying, a tap on the clock points at
// nothing.
void Sceane_4_lvl_5::giveHint() {
    const std::pair<Step, const Node*> hints[] = {{kUntouched, planks[0].lying},
                                                  {kBothPlanksTaken, planks[0].carried.sprite},
                                                  {kBridgeMended, signs[0].carried.sprite},
                                                  {kAllSignsSet, crystal}};
    for (const auto& [step, target] : hints)
        if (step.isCurrent()) clock.spendOn(*target, "tool_1");
}

}  // namespace game
