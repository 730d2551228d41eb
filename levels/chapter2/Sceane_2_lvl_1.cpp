/*
 * Runs a ten-object search that kGraveyard describes and TwoWaveSearch carries out. The table ties
 * it to the level counter, with kGraveyardSearched as the solved value, so the scene needs no
 * progress value of its own. Each touch within the band is offered in turn to the journal, the
 * back button, the exit, the hint, the prize and the objects.
 */
#include "levels/chapter2/Sceane_2_lvl_1.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Phase_6.h"
#include "levels/chapter2/Sceane_2_lvl_2.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{867, 203}, {668, 376}, {422, 565}, {392, 331}, {97, 326},
                             {911, 354}, {470, 399}, {552, 255}, {779, 479}, {885, 550}};

constexpr TwoWaveSearch::Layout kGraveyard{.objectPattern = "Class_2_lvl_1_obj_%d.png",
                                           .spots = kObjects,
                                           .prize = {.image = "Class_2_lvl_2_zomdr_hnl.png"},
                                           .exit = {.image = "Hint_arrow_left.png", .at = {111, 459}},
                                           .progress = Get_Level_No,
                                           .solved = kGraveyardSearched};

}  // namespace

bool Sceane_2_lvl_1::setUp() {
    playSceneMusic(kSearchMusic);
    purgeScene(*this);
    // The search takes its progress from this counter, so it is restored before isSolved is asked.
    restore(Get_Level_No);

    canvas.backdrop("Class_2_lvl_1_bg_2.png");
    canvas.backdrop("Class_2_lvl_1_bg.png");
    canvas.particles("Bg_Snow_Plist.plist", {.at = {512, 800}});
    canvas.backdrop("Class_2_lvl_1_ext_obj.png");
    back.add({985, 660});
    search.add(kGraveyard);
    // This and the sizes below have to follow search.add, before which there are no objects to
    // change.
    for (const HiddenObject& object : search.parts.objects) object.icon->opacity = Opacity::Dimmed;
    // The numbers are those of the objects, not places in an array. Sprite and icon get the same
    // size: object 10, for one, is 1.5 in both places.
    for (const auto& [number, size] : {std::pair{7, 0.5}, {8, 0.7}, {10, 1.5}})
        search.parts.object(number).sprite->scale = search.parts.object(number).icon->scale = absolute(size);
    canvas.particles("Bg_Basp_Plist.plist", {.at = {705, 331}});
    canvas.particles("Bg_Basp_Plist.plist", {.at = {817, 369}});

    if (search.isSolved()) {
        search.showSolved();
        search.parts.hints.label->hide();
    }
    listenForTouches();
    return true;
}

bool Sceane_2_lvl_1::touchBegan(Point touch) {
    // The band test comes first here, so outside the band not even the journal answers, unlike in
    // the searches of chapter 1.
    if (!isInPlayBand(touch, 650)) return false;
    search.parts.journal.tap(touch);
    if (back.press(touch)) fadeTo<Phase_6>(1.0);
    if (search.exit.tap(touch)) fadeTo<Sceane_2_lvl_2>(1.0);
    search.tapSolvedHint(touch, back);
    search.tapPrize(touch);
    search.tapObjects(touch);
    return true;
}

void Sceane_2_lvl_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
