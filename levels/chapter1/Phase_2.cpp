/*
 * Runs a twelve-object search described by the kDump table. The shared search helpers lay it out
 * and judge the taps; when tapTwelveObjects answers true, a timer leads to Evidance_Find, which
 * presents the prize, raises the level counter and fades back to the map.
 */
#include "levels/chapter1/Phase_2.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Main_Level_1.h"
#include "levels/common/Hud.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"
#include "levels/common/TwelveObjectSearch.h"

namespace game {
namespace {

constexpr Spot kObjects[] = {{780, 423}, {965, 450}, {115, 535}, {585, 385}, {947, 352}, {903, 171},
                             {497, 161}, {764, 137}, {680, 389}, {76, 245},  {486, 305}, {330, 150}};

constexpr TwelveObjects kDump{.objectPattern = "Phase_2_Findin_object_%d.png",
                              .namePattern = "Phase_2_Panal_object_%d.png",
                              .spots = kObjects,
                              .prize = "Phase_2_panal_obj.png"};

}  // namespace

bool Phase_2::setUp() {
    playSceneMusic(kSearchMusic);
    purgeScene(*this);

    canvas.backdrop("Phase_2_Bg.png");
    canvas.particles("phase_2_bg_plist.plist", {.at = {512, 768}});
    canvas.backdrop("Phase_2_Bg_Extra_obj.png");
    back.add({140, 610});
    layOutTwelveObjects(search, kDump);
    search.journal.book->run(stripEntrance({53, 50}));
    listenForTouches();

    // The test is for equality, so a counter beyond kCase2Open leaves the search unsolved and
    // playable.
    if (Get_Level_No == kCase2Open) search.showSolved();
    return true;
}

bool Phase_2::touchBegan(Point touch) {
    search.journal.tap(touch, silence);
    // The journal has had its turn by now. Outside the band nothing else answers, the back button
    // included.
    if (!isInPlayBand(touch, 630)) return false;
    search.collectEvidence(touch, absolute);
    if (tapTwelveObjects(search, touch)) timers.once<&Phase_2::Evidance_Find>(kTwelveObjectAwardDelay, this);
    giveMissFeedback(canvas, touch);
    if (isHit(*back.sprite, touch)) fadeTo<Main_Level_1>(1.0);
    return true;
}

void Phase_2::Evidance_Find() {
    search.presentEvidence(absolute, 1.3);
    // A replay gets here too, with the counter perhaps already beyond kCase2Open, so it must not
    // be set back.
    recordRise(Get_Level_No, kCase2Open);
    fadeTo<Main_Level_1>(5.0);
}

void Phase_2::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
