/*
 * Shows the casebook and moves on to the map by one of two ways: a timer that cuts after 50
 * seconds, or the skip button, which fades. Half a second in, the map's pictures are loaded and
 * held here, ready for either.
 */
#include "screens/Story_Level.h"

#include "levels/chapter1/Main_Level_1.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Touch.h"

namespace game {

bool Story_Level::setUp() {
    purgeScene(*this);

    canvas.backdrop("sky.png");
    canvas.backdrop("Mainscreen_bg.png");
    canvas.backdrop("Bg_book.png");
    canvas.particles("fog8.plist", {.at = {70, 130}});
    skipButton = canvas.sprite("Skip.png", {.at = {950, 55}, .scale = 1.2});

    showFullScreenAd();
    timers.once<&Story_Level::loadMapAhead>(0.5, this);
    timers.once<&Story_Level::_Next_level>(50.0, this);
    return true;
}

void Story_Level::entered() {
    listenForTouches();
}

bool Story_Level::touchBegan(Point touch) {
    if (pressOnce(*skipButton, touch)) {
        // Otherwise the timer could run out during the two-second fade and ask for the map a
        // second time.
        timers.stop<&Story_Level::_Next_level>();
        fadeTo<Main_Level_1>(2.0);
    }
    return true;
}

void Story_Level::touchEnded(Point touch) {
    logPageTouchEnd(touch);
}

// When the time is up there is no fade for the map's pictures to load behind.
void Story_Level::loadMapAhead() {
    mapPictures = Main_Level_1::loadAhead();
}

void Story_Level::_Next_level() {
    cutTo<Main_Level_1>();
}

}  // namespace game
