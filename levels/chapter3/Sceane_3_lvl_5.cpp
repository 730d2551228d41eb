/*
 * Runs a jigsaw whose pieces are picked up, dragged and dropped by the three touch methods through
 * AssemblyPuzzle. The drop that completes it records Sceane_3_lvl_5_Task, which the passage reads
 * to bring out the axe, and starts a timer that returns the player there. A solved forge opens
 * with the finished axe and no intro cover.
 */
#include "levels/chapter3/Sceane_3_lvl_5.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_4.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr AssemblyPuzzle::Places kPieces[] = {
    {{892.375549, 234.246643}, {246.438126, 478.844299}}, {{882.391968, 617.616028}, {282.378998, 574.686584}},
    {{113.656548, 243.231888}, {371.232819, 605.635742}}, {{127.633583, 672.525635}, {394.195068, 461.872223}},
    {{713.669434, 672.525635}, {464.080078, 379.008514}}, {{859.429688, 426.929688}, {572.901062, 285.162903}},
    {{96.684464, 457.878754}, {511.002899, 376.013428}},  {{98.681198, 502.804871}, {726.648132, 130.41745}}};

// On a stretched screen this piece changes size when it is picked up.
constexpr int kUnscaledPiece = 5;
// Given to both the cover and the delay before touches, which keeps the two in step.
constexpr double kIntroSeconds = 4.0;

}  // namespace

bool Sceane_3_lvl_5::setUp() {
    playSceneMusic(kRoomMusic);
    restore(Sceane_3_lvl_5_Task);
    purgeScene(*this);

    canvas.backdrop("Scene_3_lvl_5_bg.png");
    canvas.particles("Fog.plist", {.at = {497.026062, 0}});
    axe.addPieces("Scene_3_lvl_5_ax_prt_%d.png", kPieces, 55);
    axe.addWhole("Scene_3_lvl_5_axe_2.png");
    axe.addOutline("Scene_3_lvl_5_axe_1.png");
    back.add({985, 660});

    // Applies to a solved forge too, so even the back button waits out the four seconds.
    intro.armTouchesAfter(kIntroSeconds);
    if (Sceane_3_lvl_5_Task == kDone) {
        axe.showSolved();
    } else {
        intro.addCover(kIntroSeconds);
        intro.addCaption();
    }
    return true;
}

bool Sceane_3_lvl_5::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_3_lvl_4>(0.5);
    axe.pick(touch, [this](int number) {
        if (number == kUnscaledPiece) axe.piece(number).scale = absolute(1);
    });
    return true;
}

void Sceane_3_lvl_5::touchMoved(Point touch) {
    axe.drag(touch);
}

void Sceane_3_lvl_5::touchEnded(Point touch) {
    axe.release();
    if (axe.isComplete()) {
        axe.showWhole();
        axe.lockPieces();
        // Recorded before the two-second wait, so a player who leaves by the back button in the
        // meantime still has the axe.
        record(Sceane_3_lvl_5_Task, kDone);
        timers.once<&Sceane_3_lvl_5::go_to_Next_lavel>(2.0, this);
    }
    logJigsawTouchEnd(touch);
}

void Sceane_3_lvl_5::go_to_Next_lavel() {
    showFullScreenAd();
    fadeTo<Sceane_3_lvl_4>(0.5);
}

}  // namespace game
