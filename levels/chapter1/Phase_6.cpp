/*
 * Shows the open gate as a crossing: the door button leads on to the graveyard and the arrow back
 * to the map. The scene neither reads nor records progress.
 */
#include "levels/chapter1/Phase_6.h"

#include "levels/chapter1/Main_Level_1.h"
#include "levels/chapter2/Sceane_2_lvl_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {

bool Phase_6::setUp() {
    listenForTouches();
    playSceneMusic(kSearchMusic);
    purgeScene(*this);

    // The graveyard scene uses this picture too. It is laid down first, so that it lies behind the
    // gate.
    canvas.backdrop("Class_2_lvl_1_bg.png");
    canvas.backdrop("Phase_7_bg.png");
    canvas.particles("Smok_paricals.plist", {.at = {512, 10}, .scale = absolute(1)});
    canvas.backdrop("Phase_7_open_door.png");
    arrowToMap = canvas.sprite("Hint_arrow_left.png", {.at = {59, 647}, .z = 50});
    doorButton = canvas.sprite("Hint_back_Up_btn.png", {.at = {256, 329}, .z = 50});
    doorButton->run(backButtonPulse());
    return true;
}

bool Phase_6::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    // One press is enough: a second would start the fade and the ad again.
    if (pressOnce(*doorButton, touch)) {
        clickOver();
        fadeTo<Sceane_2_lvl_1>(1.0);
        showFullScreenAd();
    }
    if (isHit(*arrowToMap, touch)) {
        clickOver();
        fadeTo<Main_Level_1>(1.0);
    }
    return true;
}

void Phase_6::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
