/*
 * Has the player drag a basket onto a well to win a hammer and reveal the exit. touchBegan selects
 * the basket, touchMoved checks whether it has reached the unseen area over the well and carries
 * out the win, and touchEnded releases it.
 */
#include "levels/chapter5/Sceane_5_lvl_2_1.h"

#include "app/state/Progress.h"
#include "levels/chapter5/Sceane_5_lvl_2.h"
#include "levels/chapter5/Sceane_5_lvl_3.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kBasketSlot{264, 52};

}  // namespace

bool Sceane_5_lvl_2_1::setUp() {
    listenForTouches();
    purgeScene(*this);

    hammer = canvas.sprite("Sceane_5_lvl_2_Hammer.png", {});  // behind the scenery until it is won
    canvas.backdrop("Sceane_5_lvl_2_zoom_bg_2.png");
    canvas.particles("Class_5_lvl_4_bg_plist.plist", {.at = {402, 224}});
    canvas.sprite("Sceane_5_lvl_2_zoom_bg_1.png", {.opacity = 200});
    basket.sprite = canvas.sprite("Sceane_5_lvl_2_bakets.png", {.at = kBasketSlot, .z = 60});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {953, 686});
    well = addUnseenArea(canvas, "CloseSelected.png", {539, 344});
    marker = addObjectiveMarker(canvas, *basket);

    // The restored value is not tested here, so even with kDone saved the basket is back in its
    // slot and the exit is not revealed.
    restore(Sceane_5_lvl_2_1_Task);
    return true;
}

bool Sceane_5_lvl_2_1::touchBegan(Point touch) {
    if (back.press(touch)) fadeTo<Sceane_5_lvl_2>(0.5);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_5_lvl_3>(0.5);
    }
    if (isHit(*basket, touch)) {
        click();
        basket.selected = true;
    }
    return true;
}

void Sceane_5_lvl_2_1::touchMoved(Point touch) {
    if (!basket.dragOnto(*well, touch)) return;
    lock(*basket);
    // The hammer was added before the backdrops, so it needs a higher depth to come out in front;
    // 10 still leaves it below the basket at 60.
    hammer->setZ(10);
    hammer->position = Spot{341, 56};
    hammer->scale = scaled(0.5);
    record(Sceane_5_lvl_2_1_Task, kDone);
    exit.reveal();
    marker->hide();
}

void Sceane_5_lvl_2_1::touchEnded(Point touch) {
    basket.release(kBasketSlot);
    logTouchEnd(touch);
}

}  // namespace game
