/*
 * Shows a ferry crossing with no puzzle in it: setUp records the task and unlocks the exit at
 * once. The loads are children of the boat, so the single move in touchBegan carries them along.
 * Tapping the exit starts the sound, the boat and the fade to the next scene together.
 */
#include "levels/chapter2/Sceane_2_lvl_6.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_5_1.h"
#include "levels/chapter3/Sceane_3_lvl_1.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {

bool Sceane_2_lvl_6::setUp() {
    listenForTouches();
    record(Sceane_2_lvl_6_Task, kDone);
    purgeScene(*this);
    playEffect("boat.mp3");

    canvas.sprite("Class_2_lvl_6_water.png", {.at = {511, 304}});
    canvas.particles("class_2_water_plist.plist", {});
    canvas.backdrop("Class_2_lvl_6_up_bg.png");
    boat = canvas.sprite("Class_2_lvl_6_boat_1.png", {.at = {854, 104}});
    putAboard("Class_2_lvl_6_boat_stick_1.png", {13, 258}, 1.5);
    putAboard("Class_2_lvl_6_boat_stick_3.png", {34, 450}, 1.5);
    putAboard("Class_2_lvl_6_spirit.png", {153, 350}, 1);
    Sprite* rightFish = canvas.sprite("Class_2_lvl_6_fish_1_1.png", {.at = {946, 400}, .scale = 1.3, .z = 5});
    // The two fish use different strips with similar names: fish_1_1 to fish_1_7 here, fish_1 to
    // fish_5 for the left one.
    rightFish->run(forever(frames("Class_2_lvl_6_fish_1_%d.png", 7, 0.5)));
    Sprite* leftFish = canvas.sprite("Class_2_lvl_6_fish_1.png", {.at = {142, 397}, .scale = 1.3, .z = 5});
    leftFish->run(forever(frames("Class_2_lvl_6_fish_%d.png", 5, 0.5)));
    back.addPointingDown({53, 81});
    exit.addNodding("Hint_arrow_up.png", {207, 652}, 0);
    exit.unlock();
    return true;
}

// From the boat's lower-left corner. On a stretched screen the boat's own scale stretches its load a second time.
void Sceane_2_lvl_6::putAboard(const std::string& image, Spot at, double size) {
    Sprite* load = boat->add<Sprite>(0, image);
    load->position = at;
    load->scale = scaled(size);
}

bool Sceane_2_lvl_6::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_2_lvl_5_1>(1.0);
    // The exit's own sound is silenced in favour of the boat's.
    if (exit.tap(touch, silence)) {
        playEffect("boat.mp3");
        boat->run(moveTo(5.0, Spot{259, 564}));
        // The boat arrives after 5.0 seconds, which leaves 1.5 seconds of the 6.5 second fade.
        fadeTo<Sceane_3_lvl_1>(6.5);
    }
    return true;
}

void Sceane_2_lvl_6::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
