/*
 * Runs a jigsaw that is followed by one more drag: seven pieces make the horse, then the fitting
 * goes onto it. Sceane_3_lvl_2_1_Task holds the stage, and setUp rebuilds the view from it while
 * the touch methods move it on. touchBegan picks things up, touchMoved drags them and records
 * kFitted, and touchEnded drops them and records kAssembled.
 */
#include "levels/chapter3/Sceane_3_lvl_2_1.h"

#include "app/state/Progress.h"
#include "levels/chapter3/Sceane_3_lvl_2.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr AssemblyPuzzle::Places kPieces[] = {
    {{112.658188, 499.809814}, {570.904358, 530.75885}},  {{888.38208, 206.292664}, {536.960205, 421.937897}},
    {{137.617142, 215.277863}, {565.912537, 273.182587}}, {{948.283508, 400.972382}, {514.996277, 300.138245}},
    {{925.321289, 611.625854}, {428.139221, 413.951019}}, {{377.222992, 609.629089}, {353.26239, 395.980591}},
    {{727.646484, 751.395874}, {443.114594, 341.070923}}};

// Used twice: the free hint points at this piece while the horse is unfinished, and touchBegan
// gives it an absolute scale when it is picked up.
constexpr int kHintedPiece = 5;
constexpr Spot kFittingSlot{270, 45}, kOnHorse{542.950317, 429.924774};

Progress& task = Sceane_3_lvl_2_1_Task;

}  // namespace

bool Sceane_3_lvl_2_1::setUp() {
    playSceneMusic(kRoomMusic);
    purgeScene(*this);

    canvas.backdrop("Scene_3_lvl_2_bg.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 10}, .scale = absolute(1)});
    canvas.backdrop("pzal_panel.png");
    back.addPointingDown({58.746876, 620.611084}, 50);
    hud.addJigsawStrip();
    mount = addUnseenArea(canvas, "CloseSelected.png", {551.935547, 429.924774});
    horse.addPieces("Scene_3_lvl_2_horse_prt_%d.png", kPieces, 55);
    horse.addWhole("Scene_3_lvl_2_horse.png");
    horse.addOutline("Horce_out_line.png");
    fitting.sprite = canvas.sprite("fit_on_horse.png", {.at = kFittingSlot, .z = 70});
    marker = addObjectiveMarker(canvas, *fitting);

    if (task == kAssembled || task == kFitted)
        horse.showSolved();
    else
        intro.addCover(1.0);
    if (task == kFitted) {
        fitting->position = kOnHorse;
        marker->hide();
    }
    intro.armTouchesAfter(1.5);
    return true;
}

bool Sceane_3_lvl_2_1::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_3_lvl_2>(1.0);
    hud.journal.tap(touch);
    hud.giveFreeHint(touch, hintTarget());
    horse.pick(touch, [this](int number) {
        if (number == kHintedPiece) horse.piece(number).scale = absolute(1);
    });
    // The fitting can be lifted in the assembled stage alone, so it cannot be set on an unfinished
    // horse or taken off again.
    if (task == kAssembled && isHit(*fitting, touch)) {
        fitting.selected = true;
        marker->hide();
    }
    return true;
}

void Sceane_3_lvl_2_1::touchMoved(Point touch) {
    horse.drag(touch);
    if (fitting.dragOnto(*mount, touch)) {
        // The resting place is set separately, as it lies about 9 units left of the mount's
        // centre: 542.95 against 551.94.
        fitting->position = kOnHorse;
        recordRise(task, kFitted);
    }
}

void Sceane_3_lvl_2_1::touchEnded(Point touch) {
    fitting.release(kFittingSlot);
    fitting.selected = false;
    // The held piece is dropped first, so that the test for completeness takes this drop into
    // account.
    horse.release();
    if (horse.isComplete()) {
        horse.showWhole();
        playEffectOver("horses.mp3");
        horse.lockPieces();
        horse.retire();
        recordRise(task, kAssembled);
    }
    logJigsawTouchEnd(touch);
}

const Node& Sceane_3_lvl_2_1::hintTarget() const {
    if (task == kAssembled) return *fitting;
    return task == kFitted ? *back.sprite : horse.piece(kHintedPiece);
}

}  // namespace game
