/*
 * Shows a yard whose exit arrow is open at once. Tapping the arrow stores kDone and fades to the
 * next scene; on a later visit that value locks the arrow's sprite in setUp and lets a touch ask
 * for a free hint.
 */
#include "levels/chapter5/Sceane_5_lvl_1.h"

#include "app/state/Progress.h"
#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/chapter5/Sceane_5_lvl_1_1.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {

bool Sceane_5_lvl_1::setUp() {
    listenForTouches();
    purgeScene(*this);

    canvas.sprite("Sceane_5_lvl_1_bg_2.png", {.at = {512, 346}});
    canvas.backdrop("Sceane_5_lvl_1_bg_1.png");
    canvas.particles("Class_5_lvl_1_bg_plist.plist", {.at = {499, 346}});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {100, 240});
    exit.unlock();
    // Only a picture here: no pointer to it is kept. It matches the slot and size of the axe that
    // can be dragged in Sceane_5_lvl_1_1.
    canvas.sprite("Sceane_4_lvl_7_ax.png", {.at = {300, 50}, .scale = 0.3, .z = 60});

    // On later visits the arrow grows out of nothing.
    if (restore(Sceane_5_lvl_1_Task) == kDone) lock(*exit.sprite);
    return true;
}

bool Sceane_5_lvl_1::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_4_lvl_1_1>(0.5);
    if (exit.tap(touch, silence)) {
        write(Sceane_5_lvl_1_Task, kDone);
        fadeTo<Sceane_5_lvl_1_1>(1.0);
        restore(Sceane_5_lvl_1_Task);
        hideBanner();
    }
    if (Sceane_5_lvl_1_Task == kDone) hud.giveFreeHint(touch, *exit.sprite, silence);
    return true;
}

void Sceane_5_lvl_1::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
