/*
 * Hosts one object search described by a constant layout, with back and exit leading to the
 * neighbouring scenes. setUp restores the progress before search.isSolved is asked, and starts
 * listening for touches only when everything is in place. touchBegan then offers a touch to the
 * buttons, the journal, the prize and the objects.
 */
#include "levels/chapter3/Sceane_3_lvl_1.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_6.h"
#include "levels/chapter3/Sceane_3_lvl_2.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{867, 203}, {668, 376}, {422, 565}, {392, 331}, {97, 326},
                             {911, 354}, {470, 399}, {552, 255}, {779, 479}, {861, 395}};

// The prize names no growth, so it takes the default of the layout's type.
constexpr TwoWaveSearch::Layout kLandingStage{
    .objectPattern = "Scene_3_object_%d.png",
    .spots = kObjects,
    .prize = {.image = "Scene_3_object_13.png", .at = kCentre, .z = 60, .finalSize = 1.5},
    .exit = {.image = "Hint_arrow_right.png", .at = {970, 550}, .armedScale = absolute},
    .progress = Sceane_3_lvl_1_Task};

}  // namespace

bool Sceane_3_lvl_1::setUp() {
    playSceneMusicOver(kSearchMusic);  // the ferry's oars are still heard
    purgeScene(*this);
    restore(Sceane_3_lvl_1_Task);

    canvas.backdrop("Scene_3_lvl_1_bg_2.png");
    canvas.backdrop("Scene_3_lvl_1_bg_1.png");
    canvas.particles("Claas_3_lvl_1_plist.plist", {.at = {500, 800}});
    canvas.particles("Smok_paricals.plist", {.at = {512, 350}});
    back.add({75, 610});
    search.add(kLandingStage);

    if (search.isSolved()) search.showSolved();
    listenForTouches();
    return true;
}

bool Sceane_3_lvl_1::touchBegan(Point touch) {
    if (!isInPlayBand(touch, 600)) return false;
    if (back.press(touch)) fadeTo<Sceane_2_lvl_6>(1.0);
    search.parts.journal.tap(touch);
    if (search.exit.tap(touch)) fadeTo<Sceane_3_lvl_2>(1.0);
    // Asked before the objects, so whatever tapObjects changes can reach the prize only with a
    // later touch.
    search.tapPrize(touch);
    search.tapObjects(touch);
    return true;
}

void Sceane_3_lvl_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
