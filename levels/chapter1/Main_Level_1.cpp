/*
 * Builds the stormy valley map from which the scenes Phase_2 to Phase_6 are entered. setUp adds
 * sky, land and the case sprites, all of them spent at first, then reads the saved level to make
 * the open ones ready and to move one of two markers onto the newest. touchBegan tests the same
 * sprites, so their opacity carries the progress from setUp to the taps.
 */
#include "levels/chapter1/Main_Level_1.h"

#include <algorithm>

#include "app/state/Progress.h"
#include "levels/chapter1/Phase_2.h"
#include "levels/chapter1/Phase_3.h"
#include "levels/chapter1/Phase_4.h"
#include "levels/chapter1/Phase_5.h"
#include "levels/chapter1/Phase_6.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// setUp walks this table and cases with one index, so it needs a spot for each case.
constexpr Spot kCaseSpots[] = {{755, 170}, {170, 358}, {983, 500}, {513, 333}};
// Both markers start here, and at most one is brought into view.
constexpr Spot kOutOfSight{100000, 100000};

// Wherever a cloud starts, it comes back in at the left.
void addCloud(Canvas& canvas, const std::string& image, Spot at, double secondsToCross) {
    Sprite* cloud = canvas.sprite(image, {.at = at});
    cloud->run(forever(scaleSteps(0.5, scaled, {0.9, 1})));
    // The first pass starts at the cloud's own place and the later ones at 50, all in the same
    // time. The third cloud covers 1100 - 843 = 257 units in its first ten seconds and 1050 in
    // each ten after that.
    cloud->run(forever(sequence({moveTo(secondsToCross, Spot{1100, at.y}), moveTo(0, Spot{50, at.y})})));
}

Action flicker(double pause, double seconds) {
    return forever(sequence({delay(pause), blink(seconds, 2)}));
}

}  // namespace

std::vector<TexturePtr> Main_Level_1::loadAhead() {
    // The names have to match those that addStorm and addValley ask for, or loading them early
    // gains nothing.
    std::vector<TexturePtr> pictures;
    for (const char* file : {"Main_Bg_1.png", "Main_Bg_2.png", "Main_Bg_liting.png", "Main_Bg_thunder_1.png",
                             "Main_Bg_thunder_2.png", "Main_Bg_thunder_4.png"})
        pictures.push_back(stage().assets.image(file));
    return pictures;
}

bool Main_Level_1::setUp() {
    purgeScene(*this);
    listenForTouches();
    playSceneMusicOver(kSearchMusic);
    loopEffectOver("thunder_2.mp3");

    addStorm();
    addValley();
    for (size_t index = 0; index < cases.size(); ++index)
        cases[index] = canvas.sprite("hidden_img.png", {.at = kCaseSpots[index], .z = -1, .opacity = Opacity::Spent});
    Sprite* upMarker = canvas.sprite("Hint_back_Up_btn.png", {.at = kOutOfSight});
    upMarker->run(backButtonPulse());
    Sprite* downMarker = canvas.sprite("Hint_back_Down_btn.png", {.at = kOutOfSight});
    downMarker->run(forever(scaleSteps(0.5, {absolute(0.9), scaled(0.9, 1)})));
    playEffectOver("mountain_water.mp3");

    const int level = restore(Get_Level_No);
    // Outside this range the cases stay spent and both markers stay out of sight.
    if (level < kCase1Open || level > kGraveyardSearched) return true;
    // The level serves as a count: at 2, cases[0] and cases[1] become ready and the marker goes to
    // cases[1]. Levels past kCase4Open count as kCase4Open, which therefore must not exceed the
    // number of cases. Below it the down marker is used, from it on the up marker.
    const int openCases = std::min<int>(level, kCase4Open);
    for (int index = 0; index < openCases; ++index) cases[index]->opacity = Opacity::Ready;
    (level < kCase4Open ? downMarker : upMarker)->position = cases[openCases - 1]->position;
    return true;
}

void Main_Level_1::addStorm() {
    canvas.backdrop("Main_Bg_2.png");
    addCloud(canvas, "Main_Bg_cloud_1.png", {50, 725}, 7.0);
    addCloud(canvas, "Main_Bg_cloud_2.png", {617, 625}, 15.0);
    addCloud(canvas, "Main_Bg_cloud_3.png", {843, 735}, 10.0);
    addCloud(canvas, "Main_Bg_cloud_4.png", {50, 680}, 12.0);
    // With the pause and the blink, the three cycles last 3.5, 5.5 and 7.5 seconds, so the bolts
    // keep shifting against each other.
    canvas.sprite("Main_Bg_thunder_1.png", {.at = {482, 407}})->run(flicker(3.0, 0.5));
    canvas.sprite("Main_Bg_thunder_2.png", {.at = {545, 384}})->run(flicker(5.0, 0.5));
    canvas.sprite("Main_Bg_thunder_4.png", {.at = {545, 384}})->run(flicker(7.0, 0.5));
    canvas.sprite("Main_Bg_liting.png", {.z = 10})->run(flicker(1.0, 0.3));
    // This second copy runs no action, so it does not flicker with the first.
    canvas.sprite("Main_Bg_liting.png", {.at = {827, 545}, .z = 10});
}

void Main_Level_1::addValley() {
    // Shared by the river picture and its water particles, which have to move together.
    constexpr Spot kRiver{859, 141};
    canvas.sprite("Main_Bg_river_1.png", {.at = kRiver});
    canvas.sprite("Main_Bg_river_2.png", {.at = {820, 208}});
    canvas.particles("water_bg_plist.plist", {.at = kRiver, .scale = absolute(1)});
    canvas.backdrop("Main_Bg_1.png");
    canvas.sprite("Main_Bg_3.png", {.at = {886, 128}});
    canvas.backdrop("Phase_3_closedore.png");
    canvas.sprite("garbage_2.png", {.at = {776, 148}});
    canvas.sprite("garbage_1.png", {.at = {814, 245}});
    canvas.sprite("tree_1.png", {.at = {979, 465}});
    canvas.sprite("Main_Bg_Brige.png", {.at = {936, 270}});
    canvas.sprite("Main_Bg_apple.png", {.at = {981, 489}});
}

bool Main_Level_1::touchBegan(Point touch) {
    // Cases are numbered from 1 here and from 0 in the array. The click sounds only for a case
    // that is ready and hit.
    const auto opens = [&](int number) {
        if (!isReadyAndHit(*cases[number - 1], touch)) return false;
        clickOver();
        return true;
    };
    // The four tests do not exclude one another, so the case sprites have to lie apart for a tap
    // to start a single fade.
    if (opens(1)) fadeTo<Phase_2>(0.1);
    if (opens(2)) fadeTo<Phase_3>(0.1);
    if (opens(3)) fadeTo<Phase_4>(0.1);
    // Cases 1 to 3 each lead to one scene. The fourth leads to Phase_6 while the level is
    // kGateOpen and to Phase_5 at any other level.
    if (opens(4)) Get_Level_No == kGateOpen ? fadeTo<Phase_6>(0.1) : fadeTo<Phase_5>(0.1);
    return true;
}

void Main_Level_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
