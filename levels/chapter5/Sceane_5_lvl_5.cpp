/*
 * Stages the final shot: a tap on the arrow starts its flight, shrinks the vampire, reveals the
 * exit and sets a timer that brings up the closing message. The same touch also resets the saved
 * progress, and the exit fades to Main_Level_1.
 */
#include "levels/chapter5/Sceane_5_lvl_5.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Main_Level_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// The level counter is left alone, so the map stays open.
void resetProgress() {
    writeSeedTable();
    loadMirrors();
}

}  // namespace

bool Sceane_5_lvl_5::setUp() {
    listenForTouches();
    restore(Sceane_5_lvl_5_Task);

    canvas.backdrop("Sceane_5_lvl_5_bg_2.png");
    canvas.backdrop("Sceane_5_lvl_5_bg_1.png");
    vampire = canvas.sprite("Sceane_5_vampair.png", {.at = {510, 600}});
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    // A local is enough, because just the marker needs the bow; the string and the arrow are
    // animated later by shoot and so are kept in members.
    Sprite* bow = canvas.sprite("Sceane_5_lvl_5_Bow.png", {.at = {483, 82}});
    bowString = canvas.sprite("Sceane_5_lvl_5_bow_rop_1.png", {.at = {481, 81}});
    arrow = canvas.sprite("Sceane_5_lvl_5_arrow_1_1.png", {.at = {512, 50}});
    exit.addNodding("Hint_arrow_left.png", {890, 668});
    marker = addObjectiveMarker(canvas, *bow);
    message = canvas.sprite("FInal_Msg.png", {.at = {512, 386}, .visible = false});
    return true;
}

bool Sceane_5_lvl_5::touchBegan(Point touch) {
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Main_Level_1>(0.5);
    }
    if (isHit(*arrow, touch)) shoot();  // a tap on the flying arrow shoots it again
    // After a shot kDone has just been recorded, so the reset comes within the same touch, while
    // the arrow is still in flight.
    if (Sceane_5_lvl_5_Task == kDone) resetProgress();
    return true;
}

void Sceane_5_lvl_5::shoot() {
    marker->hide();
    click();
    playEffect("bow and arrow.mp3");
    // The delay equals the 3.0 of the arrow's move below, so the message appears as the flight
    // ends; change the two together.
    timers.once<&Sceane_5_lvl_5::end_Story>(3.0, this);
    redirect(*arrow, together({moveTo(3.0, Spot{512, 1000}), frames("Sceane_5_lvl_5_arrow_1_%d.png", 4, 0.2)}));
    bowString->run(frames("Sceane_5_lvl_5_bow_rop_%d.png", 3, 0.2));
    record(Sceane_5_lvl_5_Task, kDone);
    vampire->run(scaleSteps(0.2, {scaled(0.9), scaled(0.8), scaled(0.7), scaled(0.5), scaled(0.2, 0.4), scaled(0.3),
                                  scaled(0.2), scaled(0)}));
    exit.reveal();
}

void Sceane_5_lvl_5::end_Story() {
    message->show();
}

void Sceane_5_lvl_5::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
