/*
 * Runs the cart's twelve-object search on the shared helpers, with its own shrinking animations.
 * The tap that tapTwelveObjects answers with true starts a timer to Evidance_Find, which presents
 * the prize and records kCartSearched. In the yard that value shows the sticker and takes the cart
 * out of play.
 */
#include "levels/chapter1/Phase_3_2.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Phase_3.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"
#include "levels/common/TwelveObjectSearch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{49, 157},  {900, 238}, {330, 490}, {114, 441}, {210, 339}, {84, 327},
                             {511, 475}, {748, 176}, {735, 378}, {502, 212}, {435, 225}, {890, 345}};

constexpr TwelveObjects kCart{.objectPattern = "Phase_4_Finding_obj_%d.png",
                              .namePattern = "Phase_4_Panal_Object_%d.png",
                              .spots = kObjects,
                              .prize = "panal_stiker.png"};

// The caller chooses how the sizes are read, so one list serves both scaled and absolute. It ends
// at 0, which leaves nothing of the object to see.
Action longShrink(Scale (*kind)(double)) {
    return scaleSteps(0.1, kind, {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.1, 0});
}

}  // namespace

bool Phase_3_2::setUp() {
    playSceneMusic(kSearchMusic);
    purgeScene(*this);

    canvas.backdrop("Phase_4_bg.png");
    canvas.particles("phase_2_bg_plist.plist", {.at = {512, 768}});
    canvas.backdrop("Phase_4_Extra_object.png");
    back.add({140, 610}, 50);
    layOutTwelveObjects(search, kCart);
    search.hints.sound = "correct.mp3";

    // Finds dwindle more slowly here, all but three, which each go their own way.
    for (HiddenObject& object : search.objects) object.shrink = object.iconShrink = longShrink(scaled);
    // These have to follow the loop, which would overwrite them. Object 3 keeps the long shrink
    // for itself and object 4 for its icon.
    search.object(3).iconShrink = foundShrink();
    search.object(4).shrink = foundShrink();
    search.object(12).shrink = longShrink(absolute);

    listenForTouches();
    return true;
}

bool Phase_3_2::touchBegan(Point touch) {
    search.journal.tap(touch, silence);
    // This comes before the band test, so it runs for touches outside the band as well.
    giveMissFeedback(canvas, touch);
    if (!isInPlayBand(touch, 600)) return false;
    if (back.press(touch, silence)) fadeTo<Phase_3>(1.0);
    if (tapTwelveObjects(search, touch)) timers.once<&Phase_3_2::Evidance_Find>(kTwelveObjectAwardDelay, this);
    return true;
}

void Phase_3_2::Evidance_Find() {
    search.presentEvidence(scaled, 1.3, 1.3);
    // Leaving early by the back button doesn't get here: the value stays at kCartEntered, and the
    // yard lets the player in again.
    record(Phase_3_Get_Hint_2, Phase_3::kCartSearched);
    fadeTo<Phase_3>(5.0);
    hideBanner();
}

void Phase_3_2::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
