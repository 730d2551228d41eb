/*
 * Runs a four-piece jigsaw that yields a broom and then returns to the scene it came from. Touches
 * are passed on to the puzzle object, and touchEnded checks after each release whether the picture
 * is complete. Completion is saved at once, but the broom appears a second later through a timer.
 * Its saved key is shared with the calling scene, so the order of saving and leaving matters.
 */
#include "levels/chapter4/Sceane_4_lvl_4_1.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_4.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// The second spots form a grid of two by two, with x near 400 and 604 and y near 347 and 498; the
// first ones lie scattered to the left and right of it.
constexpr AssemblyPuzzle::Places kPieces[] = {{{112.658188, 499.809814}, {401.183014, 498.811829}},
                                              {{888.38208, 206.292664}, {400, 347}},
                                              {{137.617142, 215.277863}, {605, 498}},
                                              {{948.283508, 400.972382}, {603, 347}}};

Progress& task = Sceane_4_lvl_4_1_Task;

}  // namespace

bool Sceane_4_lvl_4_1::setUp() {
    playSceneMusic(kRoomMusic);
    purgeScene(*this);

    canvas.backdrop("Scene_3_lvl_2_bg.png");
    canvas.sprite("Sceane_4_lvl_4_bg_2.png", {.at = {639, 458}});
    canvas.particles("Smok_paricals.plist", {});
    canvas.sprite("Sceane_4_lvl_4_bg_3.png", {.at = {908, 213}});
    canvas.backdrop("Sceane_4_lvl_4_bg_1.png");
    canvas.backdrop("pzal_panel.png");
    back.addPointingDown({58.746876, 620.611084}, 50);
    hud.addJigsawStrip();
    pointer.addBeacon("Hint_arrow_left.png", {945, 645});
    // Scale 0 keeps the broom out of sight until Go_to_Next unlocks it.
    broom = canvas.sprite("Sceane_4_lvl_5_broom_1.png", {.scale = 0, .z = 50});
    picture.addPieces("Sceane_4_lvl_4_pzl_%d.png", kPieces, 55, 0.7);
    picture.addWhole("Sceane_4_lvl_4_pzl.png", {505, 396.978973}, 0.7);

    // A picture solved but with its broom not yet taken is shown whole. At kBroomTaken the other
    // branch runs, so the jigsaw is there to be solved again.
    if (task == kAssembled)
        picture.showSolved();
    else
        intro.addCover(1.0);
    // Touches start late, after 1.5 seconds, which outlasts the 1.0 given to the cover.
    intro.armTouchesAfter(1.5);
    return true;
}

bool Sceane_4_lvl_4_1::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_4>(1.0);
    if (isHit(*broom, touch)) takeBroom();
    hud.journal.tap(touch);
    if (hud.spendOneShotHint(touch)) sendHint(canvas, *hud.hintDevice, hintTarget());
    picture.pick(touch);
    return true;
}

void Sceane_4_lvl_4_1::touchMoved(Point touch) {
    picture.drag(touch);
}

void Sceane_4_lvl_4_1::touchEnded(Point touch) {
    // The release must come first, so that the piece just let go is settled before completeness is
    // judged.
    picture.release();
    if (picture.isComplete()) {
        picture.showSolved();
        picture.retire();
        record(task, kAssembled);
        // The delay leaves the finished picture in view for a second before Go_to_Next replaces it
        // with the broom.
        timers.once<&Sceane_4_lvl_4_1::Go_to_Next>(1.0, this);
    }
    logJigsawTouchEnd(touch);
}

// The arrow only points at the broom; it takes no tap.
void Sceane_4_lvl_4_1::Go_to_Next() {
    click();
    pointer.reveal();
    unlock(*broom);
    picture.whole->hide();
}

void Sceane_4_lvl_4_1::takeBroom() {
    click();
    broom->scale = scaled(0.5);
    broom->position = Spot{270, 50};
    // In this order: the storeroom loosens its sign only if it is set up while the jigsaw stands at "assembled".
    cutTo<Sceane_4_lvl_4>();
    record(task, kBroomTaken);
}

// Follows the key: an unsolved jigsaw points at a piece, kAssembled at the broom and kBroomTaken
// at the way back. Solving it again returns the key to 1, and so the hint to the broom.
const Node& Sceane_4_lvl_4_1::hintTarget() const {
    if (task == kAssembled) return *broom;
    return task == kBroomTaken ? *back.sprite : picture.piece(1);
}

}  // namespace game
