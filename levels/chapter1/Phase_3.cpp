/*
 * Joins the horse's and the cart's close-ups into one case. Each return from a close-up runs setUp
 * again, so what has to last is kept in two hint values and two visited flags, and setUp derives
 * the pictures, markers and touchable spots from them. The cart has to be visited before the
 * horse, so it is the return from the horse that finds both flags set and raises the level
 * counter.
 */
#include "levels/chapter1/Phase_3.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Main_Level_1.h"
#include "levels/chapter1/Phase_3_1.h"
#include "levels/chapter1/Phase_3_2.h"
#include "levels/common/Draggable.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

Progress& horseVisited = Phase_3_Done_Task_1;
Progress& cartVisited = Phase_3_Done_Task_2;

bool isCaseClosed() {
    return horseVisited == kDone && cartVisited == kDone;
}

}  // namespace

bool Phase_3::setUp() {
    purgeScene(*this);
    listenForTouches();
    playSceneMusic(kRoomMusic);
    restore(Phase_3_Get_Hint_1);
    restore(Phase_3_Get_Hint_2);
    restore(horseVisited);
    restore(cartVisited);

    canvas.backdrop("Phase_3_Bg.png");
    canvas.sprite("hourse_1.png", {.at = {768, 397}})->run(forever(frames("horse_%d.png", 7, 0.5)));
    back.add({140, 620}, 50);
    canvas.backdrop("Phase_3_cart.png");
    canvas.backdrop("Phase_3_Close_box.png");
    hud.addClockStrip();
    hook = canvas.sprite("Phase_3_use_hook.png", {.at = {280, 45}});
    ladder = canvas.sprite("Phase_3_stile.png", {.at = {280, 45}, .visible = false});
    Sprite* sticker = canvas.sprite("panal_stiker.png", {.at = {370, 50}, .visible = false});
    horseSpot = addUnseenArea(canvas, "CloseSelected.png", {828, 185}, 1.5);
    cartSpot = addUnseenArea(canvas, "CloseSelected.png", {296, 172}, 1.5);
    canvas.particles("Lights.plist", {.at = {358, 679}});
    cartMarker = addObjectiveMarker(canvas, Spot{311, 152});
    ParticleEffect* horseMarker = addObjectiveMarker(canvas, Spot{863, 159});

    if (Phase_3_Get_Hint_1 == kLadderGained) {
        swapHookForLadder();
        horseMarker->hide();
    }
    // This needs the finished search. After a mere visit the value is kCartEntered, so the cart
    // can still be touched and keeps its marker, although cartVisited is already kDone.
    if (Phase_3_Get_Hint_2 == kCartSearched) {
        sticker->show();
        cartSpot->opacity = Opacity::Waiting;
        cartMarker->hide();
    }
    if (horseVisited == kNotDone || cartVisited == kNotDone) clock.setclock();
    if (horseVisited == kDone) horseSpot->opacity = Opacity::Waiting;
    if (isCaseClosed()) {
        clock.makeReady();
        recordRise(Get_Level_No, kCase3Open);
    }
    return true;
}

bool Phase_3::touchBegan(Point touch) {
    addTouchSpark(canvas, touch);
    hud.journal.tap(touch, silence);
    if (back.press(touch, clickOver)) fadeTo<Main_Level_1>(1.0);
    if (isReadyAndHit(*horseSpot, touch)) approachHorse();
    if (isReadyAndHit(*cartSpot, touch)) openCart();
    if (clock.tap(touch, tapBounce(absolute), silence)) giveHint();
    return true;
}

// Until the cart has been visited, a touch on the horse records the refusal and the scene stays.
// Afterwards the ladder and the visit are both recorded on the way in, so they don't depend on
// what happens in the close-up. The whinny sounds either way.
void Phase_3::approachHorse() {
    if (cartVisited == kDone) {
        record(Phase_3_Get_Hint_1, kLadderGained);
        // Out of play at once, so another tap during the half-second fade doesn't enter again.
        horseSpot->opacity = Opacity::Waiting;
        record(horseVisited, kDone);
        fadeTo<Phase_3_1>(0.5);
        swapHookForLadder();
    } else {
        record(Phase_3_Get_Hint_2, kHorseRefused);
    }
    playEffectOver("Horse Whining.mp3");
}

void Phase_3::openCart() {
    fadeTo<Phase_3_2>(0.3);
    clickOver();
    // This may replace kHorseRefused, but not kCartSearched, because setUp takes the spot out of
    // play once that is recorded.
    record(Phase_3_Get_Hint_2, kCartEntered);
    record(cartVisited, kDone);
    cartMarker->hide();
}

void Phase_3::swapHookForLadder() {
    hook->hide();
    ladder->show();
}

void Phase_3::giveHint() {
    // This points at the cart until the horse has been visited, even when the cart is done with.
    if (Phase_3_Get_Hint_1 == kHorseNotVisited) clock.spendOn(*cartSpot, "tool_1");
    // approachHorse records kLadderGained together with the last visit, so one tap doesn't give
    // this hint and the one above.
    if (isCaseClosed()) {
        debugLog("Go to back....");
        clock.pointAt(*back.sprite);
    }
}

void Phase_3::touchEnded(Point touch) {
    logTouchEnd(touch);
}

}  // namespace game
