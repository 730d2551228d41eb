/*
 * Shows a passage scene with no puzzle: touches lead forward through the arrow, back to the scene
 * before, or to the journal.
 */
#include "levels/chapter5/Sceane_5_lvl_2.h"

#include "levels/chapter5/Sceane_5_lvl_1_2.h"
#include "levels/chapter5/Sceane_5_lvl_2_1.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Touch.h"

namespace game {

bool Sceane_5_lvl_2::setUp() {
    listenForTouches();
    purgeScene(*this);

    canvas.backdrop("Sceane_5_lvl_2_bg_3.png");
    canvas.backdrop("Sceane_5_lvl_2_bg_1.png");
    canvas.particles("Class_5_lvl_3_bg_plist.plist", {.at = {450, 400}});
    canvas.backdrop("Sceane_5_lvl_2_bg_2.png");
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {164, 342});
    // No saved value is read in this scene, so the exit is revealed on each visit without a
    // condition.
    exit.reveal();
    return true;
}

bool Sceane_5_lvl_2::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (exit.tap(touch)) {
        hideBanner();
        fadeTo<Sceane_5_lvl_2_1>(0.5);
    }
    if (back.press(touch)) fadeTo<Sceane_5_lvl_1_2>(0.5);
    return true;
}

void Sceane_5_lvl_2::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
