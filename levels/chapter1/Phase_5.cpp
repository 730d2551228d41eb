/*
 * Runs the nine-piece jigsaw that opens the gate. setUp lays the pieces out and arms touches once
 * the intro is over; after that a touch picks a piece, drags it and releases it through the seal.
 * When the seal is complete, the counter is raised to kGateOpen and a timer leads on to Phase_6.
 * With the counter at kGraveyardSearched the puzzle is skipped.
 */
#include "levels/chapter1/Phase_5.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Main_Level_1.h"
#include "levels/chapter1/Phase_6.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// Each pair holds where a piece lies at first and where it belongs. The fifth, for one, goes from
// about {280, 46} on the panel to {510, 434} in the middle.
constexpr AssemblyPuzzle::Places kPieces[] = {
    {{127.633583, 596.650513}, {696.697449, 570.693176}}, {{917.334473, 219.271286}, {529.97168, 602.640625}},
    {{137.617142, 215.277863}, {336.290283, 609.629089}}, {{890.378723, 426.929688}, {317.321533, 421.937897}},
    {{280.380646, 45.558697}, {510.004517, 433.918182}},  {{108.664764, 421.937897}, {684.717041, 421.937897}},
    {{892.375549, 630.594666}, {321.314941, 233.248322}}, {{396.191742, 343.067627}, {501.019318, 233.248322}},
    {{593.866577, 517.780273}, {684.717041, 229.254852}}};

// Pieces are counted from 1, so this is the fifth pair above.
constexpr int kMiddlePiece = 5;
constexpr double kSizeOnPanel = 0.2;
// A held piece passes over the lying ones and also over the back button, which is at 50.
constexpr int kLyingZ = 10, kHeldZ = 100;
constexpr double kIntroSeconds = 4.0;

}  // namespace

bool Phase_5::setUp() {
    playSceneMusic(kRoomMusic);
    purgeScene(*this);

    canvas.backdrop("Phase_6_bg.png");
    // This back button shrinks a little and then keeps still.
    back.sprite = canvas.sprite("Hint_back_Up_btn.png", {.at = {296, 700}, .z = 50});
    back.sprite->run(scaleTo(0.3, scaled(0.9)));
    hud.addJigsawStrip();
    seal.addPieces("Puz_Stker_%d.png", kPieces, kLyingZ);
    seal.piece(kMiddlePiece).scale = absolute(kSizeOnPanel);
    seal.addWhole("cline_3.png");
    seal.addOutline("out_line_img.png");
    marker = addObjectiveMarker(canvas, seal.piece(kMiddlePiece));

    // Solving the seal raises the counter only to kGateOpen, so a player who returns before the
    // graveyard is solved does the jigsaw again.
    if (Get_Level_No == kGraveyardSearched) {
        debugLog("level_complite=1");
        seal.hidePieces();
        seal.outline->hide();
        marker->hide();
        timers.once<&Phase_5::passThrough>(0.5, this);
    } else {
        intro.addCover(kIntroSeconds);
        intro.addCaption();
    }
    // The cover lasts equally long, so no piece can be moved beneath it. When the puzzle is
    // skipped, the scene is gone by then: 0.5 seconds of timer and 0.5 of fade against 4.
    intro.armTouchesAfter(kIntroSeconds);
    return true;
}

bool Phase_5::touchBegan(Point touch) {
    hud.journal.tap(touch, silence);
    addTouchSpark(canvas, touch);
    if (back.press(touch, clickOver)) fadeTo<Main_Level_1>(1.0);
    if (hud.spendOneShotHint(touch)) addHintMarker(canvas, seal.piece(kMiddlePiece));
    // Runs for the piece that was picked. The middle one grows from 0.2 to full size, so that it
    // matches its place while it is dragged.
    seal.pick(touch, [this](int number) {
        seal.piece(number).setZ(kHeldZ);
        if (number != kMiddlePiece) return;
        seal.piece(number).scale = absolute(1);
        marker->hide();
    });
    return true;
}

void Phase_5::touchMoved(Point touch) {
    seal.drag(touch);
}

void Phase_5::touchEnded(Point touch) {
    if (const auto released = seal.release()) {
        Sprite& piece = seal.piece(released->number);
        piece.setZ(kLyingZ);
        // Dropped away from its place, the middle piece becomes small again. The other pieces keep
        // one size throughout.
        if (released->number == kMiddlePiece && !released->placed) piece.scale = absolute(kSizeOnPanel);
    }
    if (seal.isComplete()) {
        seal.showSolved();
        seal.outline->show();
        recordRise(Get_Level_No, kGateOpen);
        timers.once<&Phase_5::go_to_Next_lavel>(0.5, this);
    }
    logJigsawTouchEnd(touch);
}

void Phase_5::go_to_Next_lavel() {
    playEffectOver("Door open.mp3");
    fadeTo<Phase_6>(1.0);
}

// A player who has been beyond the gate is not held up here.
void Phase_5::passThrough() {
    showFullScreenAd();
    fadeTo<Phase_6>(0.5);
}

}  // namespace game
