/*
 * Wires a two-wave object search into a scene and leaves the play to TwoWaveSearch. The layout
 * gives it pictures, spots and the progress value, setUp adds it to the scene, and touchBegan
 * hands touches in the play band to the search's parts. The vault reads the same progress value to
 * learn whether the jewel has been found.
 */
#include "levels/chapter3/Sceane_3_lvl_3_1.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_3.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{338, 195}, {668, 376}, {422, 565}, {392, 331}, {881, 520},
                             {164, 430}, {470, 399}, {552, 255}, {779, 479}, {861, 395}};

// The prize has the same picture as the jewel in the vault's panel, so the two look alike to the
// player.
constexpr TwoWaveSearch::Layout kJewelBox{.objectPattern = "Scene_3_lvl_3_jwl_%d.png",
                                          .spots = kObjects,
                                          .journal = {.at = kLeftFrame, .z = 60},
                                          .prize = {.image = "Scene_3_lvl_3_jwl_1.png", .growth = absolute},
                                          .exit = {.image = "Hint_arrow_left.png", .at = {111, 459}},
                                          .progress = Sceane_3_lvl_3_1_Task};

}  // namespace

bool Sceane_3_lvl_3_1::setUp() {
    playSceneMusic(kSearchMusic);
    purgeScene(*this);
    // Has to come before the search is asked whether it is solved, so that the answer rests on the
    // saved state.
    restore(Sceane_3_lvl_3_1_Task);

    canvas.backdrop("Scene_3_lvl_3_bg.png");
    canvas.backdrop("Scene_3_lvl_3_jwl_box.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 10}, .scale = absolute(1)});
    canvas.backdrop("Class_2_lvl_1_ext_obj.png");
    back.add({985, 660});
    search.add(kJewelBox);

    if (search.isSolved()) search.showSolved();
    listenForTouches();
    return true;
}

bool Sceane_3_lvl_3_1::touchBegan(Point touch) {
    if (!isInPlayBand(touch, 650)) return false;
    search.parts.journal.tap(touch, silence);
    if (back.press(touch)) fadeTo<Sceane_3_lvl_3>(1.0);
    if (search.exit.tap(touch)) fadeTo<Sceane_3_lvl_3>(1.0);
    search.tapSolvedHint(touch, back);
    search.tapPrize(touch);
    search.tapObjects(touch);
    return true;
}

void Sceane_3_lvl_3_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
