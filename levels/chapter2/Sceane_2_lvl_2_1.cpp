/*
 * Lets the player drag eight flowers aside until the key among them can be taken. setUp lays out
 * the scene and, when the key was taken before, places it in its slot. The flowers are served by
 * all three touch handlers, while touchBegan alone decides when the key becomes ready and records
 * it as found.
 */
#include "levels/chapter2/Sceane_2_lvl_2_1.h"

#include "app/state/Progress.h"
#include "levels/chapter2/Sceane_2_lvl_2.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kFlowers[] = {{183, 418}, {231, 435}, {228, 415}, {269, 419},
                             {310, 419}, {202, 406}, {248, 401}, {288, 403}};
constexpr Spot kKeySlot{270, 50};

bool isKeyTaken() {
    return Sceane_2_lvl_2_Get_Hint_1 == Sceane_2_lvl_2::kKeyFound;
}

}  // namespace

bool Sceane_2_lvl_2_1::setUp() {
    listenForTouches();
    purgeScene(*this);

    canvas.backdrop("Class_2_lvl_2_zomflwer.png");
    back.add({40, 636});
    key = canvas.sprite("Class_2_lvl_2_find_key.png", {.at = {251, 405}, .z = 50, .opacity = Opacity::Waiting});
    // Four images serve eight spots: index 3 gives 3 % 4 + 1 = 4, and index 4 starts again at 1.
    for (int index = 0; const Spot at : kFlowers)
        flowers.covers.push_back(
            canvas.sprite(numbered("Class_2_lvl_2_flwer_%d.png", index++ % 4 + 1), {.at = at, .z = 50}));
    hud.addHintButtonStrip();
    if (isKeyTaken()) key->position = kKeySlot;
    canvas.particles("Bg_Snow_Plist.plist", {.at = {512, 800}});
    marker = addObjectiveMarker(canvas, *key);
    return true;
}

bool Sceane_2_lvl_2_1::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (back.press(touch)) fadeTo<Sceane_2_lvl_2>(1.0);
    hud.giveFreeHint(touch, isKeyTaken() ? *back.sprite : *key);
    if (pressOnce(*key, touch)) {
        redirect(*key, collectFlight(kKeySlot, 0.5));
        marker->hide();
        record(Sceane_2_lvl_2_Get_Hint_1, Sceane_2_lvl_2::kKeyFound);
    }
    flowers.press(touch);
    // This follows the key's own press test, so readiness gained here counts from the next touch.
    if (flowers.isUncovered()) key->opacity = Opacity::Ready;
    return true;
}

void Sceane_2_lvl_2_1::touchMoved(Point touch) {
    flowers.drag(touch);
}

void Sceane_2_lvl_2_1::touchEnded(Point touch) {
    flowers.release(touch);
    logTouchEnd(touch);
}

}  // namespace game
