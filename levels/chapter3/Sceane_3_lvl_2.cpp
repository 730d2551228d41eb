/*
 * Leads through a two-part puzzle: the horse is mended in a scene of its own, and then the handle
 * lifts the portcullis in front of the exit. Whether the horse is mended is read from that scene's
 * task, while wayOpen records the lifted portcullis. Both are kept between visits, and setUp
 * rebuilds the view from them.
 */
#include "levels/chapter3/Sceane_3_lvl_2.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_1.h"
#include "levels/chapter3/Sceane_3_lvl_2_1.h"
#include "levels/chapter3/Sceane_3_lvl_3.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& horseHint = Sceane_3_lvl_2_Get_Hint_1;
enum HorseHint { kNoHint, kHorseUntouched, kHorseOpened };

Progress& wayOpen = Sceane_3_lvl_2_Get_Hint_2;

constexpr Spot kHorsePieces[] = {{452, 238}, {448, 187}, {483, 184}, {415, 188}, {453, 160}, {428, 215}, {491, 223}};

bool isHorseMended() {
    return Sceane_3_lvl_2_1_Task == Sceane_3_lvl_2_1::kFitted;
}

}  // namespace

bool Sceane_3_lvl_2::setUp() {
    purgeScene(*this);
    listenForTouches();
    restore(horseHint);
    restore(wayOpen);
    restore(Sceane_3_lvl_2_Done_Task_1);
    restore(Sceane_3_lvl_2_Done_Task_2);

    canvas.backdrop("Scene_3_lvl_2_bg.png");
    for (int number = 1; const Spot at : kHorsePieces)
        horsePieces.push_back(
            canvas.sprite(numbered("Scene_3_lvl_2_horse_prt_%d.png", number++), {.at = at, .scale = 0.4}));
    canvas.sprite("Scene_3_lvl_2_cndl_1.png", {.at = {766, 385}, .scale = 1.3});
    canvas.sprite("Scene_3_lvl_2_cndl_2.png", {.at = {766, 386}, .scale = 1.3});
    handle = canvas.sprite("Handal.png", {.at = {689, 425}});
    hud.addClockStrip();
    portcullis = canvas.sprite("Scene_3_lvl_2_jaI_door.png", {.at = {111, 385}});
    canvas.sprite("Scene_3_lvl_2_door.png", {.at = {83, 658}, .z = 10});
    back.add({40, 636}, 50);
    exit.addBeacon("Hint_arrow_left.png", {79, 362});
    canvas.particles("Lights.plist", {.at = {881, 590}, .scale = {0.5, 1}});
    canvas.particles("Lights.plist", {.at = {770, 407}});
    horseMarker = addObjectiveMarker(canvas, *horsePieces.front());
    handleMarker = addObjectiveMarker(canvas, *handle);
    clock.setclock();

    // Must come before isHorseMended, which reads this task.
    restore(Sceane_3_lvl_2_1_Task);
    if (isHorseMended() || wayOpen == kDone) {
        // Only the mirror changes, which silences the horse's hint for this visit; the saved value
        // stays.
        horseHint.mirror = kNoHint;
        horseMarker->hide();
        for (Sprite* piece : horsePieces) lock(*piece);
    }
    if (wayOpen == kDone) {
        // The mirror may be cleared only after both tests above have read it; the saved kDone
        // returns with the next restore.
        wayOpen.mirror = kNotDone;  // on later visits the clock no longer points at the way out
        portcullis->hide();
        handleMarker->hide();
        debugLog("Level___Done...");
        exit.unlock();
    }
    return true;
}

bool Sceane_3_lvl_2::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_3_lvl_1>(1.0);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_3_lvl_3>(1.0);
    }
    hud.journal.tap(touch);
    // The first piece, at {452, 238}, stands for the whole horse in touches, marker and hints
    // alike.
    if (isHit(*horsePieces.front(), touch)) {
        set_Puzzal();
        horseMarker->hide();
        // This notes that the horse was opened, not mended; mending is known from
        // Sceane_3_lvl_2_1_Task alone.
        record(horseHint, kHorseOpened);
        record(Sceane_3_lvl_2_Done_Task_1, kDone);
    }
    if (isHorseMended() && isHit(*handle, touch)) liftPortcullis();
    if (clock.tap(touch, tapBounce(absolute))) giveHint();
    return true;
}

void Sceane_3_lvl_2::set_Puzzal() {
    fadeTo<Sceane_3_lvl_2_1>(0.5);
}

void Sceane_3_lvl_2::liftPortcullis() {
    handleMarker->hide();
    record(wayOpen, kDone);
    record(Sceane_3_lvl_2_Done_Task_2, kDone);
    // The portcullis rises from y 385 to 1000 and passes behind the door picture, which has z 10.
    redirect(*portcullis, moveTo(2.0, Spot{111, 1000}));
    // The exit opens as the lift starts, without waiting out the 2.0 seconds.
    exit.unlock();
}

void Sceane_3_lvl_2::giveHint() {
    if (horseHint == kHorseUntouched) clock.spendOn(*horsePieces.front(), "tool_1");
    if (isHorseMended()) clock.spendOn(*handle, "tool_2");
    // Holds only in the visit that lifted the portcullis, since setUp clears the mirror on later
    // ones.
    if (wayOpen == kDone) {
        debugLog("tool_2");
        clock.pointAt(*exit.sprite);
        debugLog("Level___Done...");
    }
}

void Sceane_3_lvl_2::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
