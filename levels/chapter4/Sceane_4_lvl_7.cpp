/*
 * Runs a small assembly puzzle: two axe pieces are dragged into place, and the finished axe is
 * then tapped to carry it off. AssemblyPuzzle does the picking, dragging and snapping, while the
 * scene watches for completion in touchEnded and keeps the outcome in one task value that also
 * steers the taps and the hints.
 */
#include "levels/chapter4/Sceane_4_lvl_7.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr AssemblyPuzzle::Places kPieces[] = {{{112.658188, 499.809814}, {360.250885, 322.102112}},
                                              {{888.38208, 206.292664}, {523.981567, 438.909973}}};

Progress& task = Sceane_4_lvl_7_Task;

}  // namespace

bool Sceane_4_lvl_7::setUp() {
    playSceneMusic(kRoomMusic);
    purgeScene(*this);

    canvas.backdrop("Sceane_4_lvl_7_bg_2.png");
    canvas.backdrop("Sceane_4_lvl_7_bg_3.png");
    canvas.backdrop("Sceane_4_lvl_7_bg_1.png");
    canvas.backdrop("Sceane_4_lvl_7_extra_obj.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    back.addPointingDown({58.746876, 620.611084}, 50);
    hud.addJigsawStrip();
    axe.addPieces("Sceane_4_lvl_7_ax_prt_%d.png", kPieces, 55);
    axe.addWhole("Sceane_4_lvl_7_ax.png");
    axe.addOutline("Sceane_4_lvl_7_boder_ax.png");

    // kAxeTaken lands in the else branch too, so the pieces lie apart again, and finishing them
    // takes the task from 2 back to 1.
    if (task == kAssembled)
        axe.showSolved();
    else
        intro.addCover(1.0);
    intro.armTouchesAfter(1.5);
    return true;
}

bool Sceane_4_lvl_7::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_4_lvl_1_1>(1.0);
    if (task == kAssembled && isHit(*axe.whole, touch)) takeAxe();
    if (isIdleAndHit(*hud.hintDevice, touch)) giveHint();
    axe.pick(touch);
    return true;
}

void Sceane_4_lvl_7::touchMoved(Point touch) {
    axe.drag(touch);
}

void Sceane_4_lvl_7::touchEnded(Point touch) {
    axe.release();
    if (axe.isComplete()) {
        axe.showSolved();
        // Without this isComplete would stay true, and lifting the finger from the tap that runs
        // takeAxe would record kAssembled over kAxeTaken.
        axe.retire();
        record(task, kAssembled, Flush::Yes);
    }
    logJigsawTouchEnd(touch);
}

void Sceane_4_lvl_7::takeAxe() {
    axe.whole->scale = scaled(0.3);
    axe.whole->run(moveTo(1.0, Spot{286.372437, 54.542267}));
    record(task, kAxeTaken);
    fadeTo<Sceane_4_lvl_1_1>(1.0);
}

void Sceane_4_lvl_7::giveHint() {
    click();
    // After the axe is taken the tap still clicks, but no hint is sent.
    if (task != kInPieces && task != kAssembled) return;
    debugLog("tool_1");
    sendHint(canvas, *hud.hintDevice, task == kInPieces ? axe.piece(1) : *axe.whole);
}

}  // namespace game
