/*
 * Starts a two-wave search in the dark and takes no play until the dark has thinned. _lamp1 runs
 * on each frame and lowers the veil's opacity to kVeilLiftsAt, then locks the veil and the lamp
 * and stops itself; touchBegan tests the same limit before it passes touches on. The prize leads
 * to Sceane_4_lvl_1_1 and the exit arrow to Sceane_4_lvl_2.
 */
#include "levels/chapter4/Sceane_4_lvl_1.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/chapter4/Sceane_4_lvl_2.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{867, 203}, {668, 376}, {422, 565}, {392, 331}, {97, 326},
                             {911, 354}, {470, 399}, {552, 255}, {779, 479}, {861, 395}};

constexpr TwoWaveSearch::Layout kDarkHall{.objectPattern = "Class_2_lvl_1_obj_%d.png",
                                          .spots = kObjects,
                                          .journal = {.at = kLeftFrame, .z = 60},
                                          .prize = {.image = "Sceane_4_lvl_1_find_key.png"},
                                          .exit = {.image = "Hint_arrow_left.png", .at = {525, 466}},
                                          .progress = Sceane_4_lvl_1_Task};

constexpr int kVeilLiftsAt = 150;

}  // namespace

bool Sceane_4_lvl_1::setUp() {
    purgeScene(*this);
    // The lamp's z of 10000 puts it above the veil at 9000, so the veil does not darken it.
    lamp = canvas.sprite("Scene_3_lvl_6_lamp.png", {.at = {488, 80}, .z = 10000});
    veil = canvas.sprite("Transparnt_bg.png", {.z = 9000});
    timers.everyFrame<&Sceane_4_lvl_1::_lamp1>(this);
    playSceneMusic(kSearchMusic);
    restore(Sceane_4_lvl_1_Task);

    canvas.backdrop("Sceane_4_lvl_1_bg.png");
    canvas.backdrop("Sceane_4_lvl_1_bg_2.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    canvas.backdrop("Sceane_4_lvl_1_bg_1.png");
    canvas.sprite("Sceane_4_lvl_1_normal_door_1.png", {.at = {522, 466}});
    canvas.sprite("Sceane_4_lvl_1_normal_door_2.png", {.at = {207, 370}});
    canvas.backdrop("Sceane_4_lvl_1_extra_obj.png");
    back.add({985, 660});
    search.add(kDarkHall);

    if (search.isSolved()) search.showSolved();
    listenForTouches();
    return true;
}

void Sceane_4_lvl_1::_lamp1() {
    // Takes one step off per frame. From an opacity of 255, for example, 104 frames return here,
    // and the 105th reaches 150 and goes on.
    if (--veil->opacity > kVeilLiftsAt) return;
    lock(*veil);
    lock(*lamp);
    debugLog("0");
    // Without this the opacity would go on falling and the steps above would run again on every
    // frame.
    timers.stop<&Sceane_4_lvl_1::_lamp1>();
}

bool Sceane_4_lvl_1::touchBegan(Point touch) {
    // Answers true but does nothing with the touch, so no object can be found before the veil
    // lifts.
    if (veil->opacity > kVeilLiftsAt) return true;
    if (!isInPlayBand(touch, 650)) return false;
    if (back.press(touch, clickOver)) fadeTo<Sceane_3_lvl_6>(1.0);
    if (search.exit.tap(touch, clickOver)) fadeTo<Sceane_4_lvl_2>(1.0);
    search.parts.journal.tap(touch, clickOver);
    search.tapSolvedHint(touch, back, clickOver);
    if (search.tapPrize(touch, clickOver)) fadeTo<Sceane_4_lvl_1_1>(1.0);
    search.tapObjects(touch, clickOver);
    return true;
}

void Sceane_4_lvl_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
