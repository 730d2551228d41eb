/*
 * Sets up one object search and passes touches on to it. The constant layout supplies the
 * pictures, spots, prize, exit and progress, and TwoWaveSearch does the searching. setUp restores
 * the progress first, then adds the search, and only then asks whether it is solved.
 */
#include "levels/chapter2/Sceane_2_lvl_4.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_3_1.h"
#include "levels/chapter2/Sceane_2_lvl_5.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{105, 168}, {240, 156}, {636, 249}, {254, 252}, {897, 161},
                             {747, 247}, {542, 180}, {27, 241},  {974, 175}, {139, 296}};

constexpr TwoWaveSearch::Layout kBoatyard{
    .objectPattern = "Class_2_lvl_4_find_obj_%d.png",
    .spots = kObjects,
    .prize = {.image = "Class_2_lvl_4_cutter.png", .at = kCentre, .z = 60, .growth = absolute, .finalSize = 1.1},
    .exit = {.image = "Hint_arrow_right.png", .at = {940, 400}, .armedScale = absolute},
    .progress = Sceane_2_lvl_4_Task};

}  // namespace

bool Sceane_2_lvl_4::setUp() {
    playSceneMusic(kSearchMusic);
    restore(Sceane_2_lvl_4_Task);
    purgeScene(*this);

    canvas.backdrop("Class_2_lvl_4_bg_2.png");
    canvas.backdrop("Class_2_lvl_4_bg_1.png");
    canvas.particles("Bg_Rain_Plist.plist", {.at = {512, 800}});
    canvas.backdrop("Class_2_lvl_4_ext_obj.png");
    back.add({45, 610});
    search.add(kBoatyard);
    // Two of the icons get a scale of their own; search.add has to come first, as it fills the
    // parts.
    search.parts.object(3).icon->scale = absolute(0.8);
    search.parts.object(4).icon->scale = absolute(0.7);

    if (search.isSolved()) search.showSolved();
    listenForTouches();
    return true;
}

bool Sceane_2_lvl_4::touchBegan(Point touch) {
    // A touch outside the band is turned away before the buttons or the search see it.
    if (!isInPlayBand(touch, 600)) return false;
    if (back.press(touch)) fadeTo<Sceane_2_lvl_3_1>(1.0);
    if (search.exit.tap(touch)) fadeTo<Sceane_2_lvl_5>(1.0);
    search.parts.journal.tap(touch);
    search.tapPrize(touch);
    search.tapObjects(touch);
    return true;
}

void Sceane_2_lvl_4::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
