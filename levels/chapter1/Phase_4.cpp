/*
 * Plays a puzzle of two steps, with Phase_4_Done_Task as its state. Giving the apple brings the
 * handle to the panel, and dragging the handle onto the keyhole opens the next case. setUp
 * rebuilds the scene from that value and giveHint chooses its target by it. Solving the puzzle
 * doesn't leave the scene; the player goes back to the map with the back button.
 */
#include "levels/chapter1/Phase_4.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Main_Level_1.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

// The values follow the order of play, so that recordRise in giveApple moves the task forward.
enum Task { kAppleOnTree, kAppleGiven, kHandleFitted };

constexpr Spot kPerch{318, 377}, kHandleSlot{270, 50};

}  // namespace

bool Phase_4::setUp() {
    listenForTouches();
    purgeScene(*this);
    playSceneMusic(kRoomMusic);
    restore(Phase_4_Done_Task);

    canvas.backdrop("Phase_5_Bg.png");
    canvas.backdrop("Phase_5_tree.png");
    canvas.backdrop("Phase_5_door.png");
    canvas.backdrop("Phase_5_Brige.png");
    apple = canvas.sprite("Phase_5_apple.png", {.at = {741, 542}, .scale = 1.3, .z = 55});
    canvas.sprite("Bird_patiu.png", {.at = {513, 390}});
    bird = canvas.sprite("Bird_11.png", {.at = kPerch, .z = 5});
    hud.addClockStrip();
    birdsHandle = canvas.sprite("Bird_apple_door_henda.png", {.at = {383, 370}, .scale = 1.3, .z = 50});
    // At scale 0 the handle can't be seen in its slot until giveApple gives it a size.
    handle.sprite = canvas.sprite("Door_Hendel.png", {.at = kHandleSlot, .scale = 0, .z = 50});
    keyhole = addUnseenArea(canvas, "CloseSelected.png", {20, 220});
    back.add({140, 610});
    marker = addObjectiveMarker(canvas, *apple);
    clock.setclock();

    // A player who left halfway finds the apple on the panel, and gives it again.
    if (Phase_4_Done_Task == kAppleGiven) {
        apple->position = Spot{275, 50};
        marker->hide();
    }
    if (Phase_4_Done_Task == kHandleFitted) {
        for (Sprite* gone : {bird, birdsHandle, apple}) lock(*gone);
        clock.makeReady();
        marker->hide();
    }
    return true;
}

bool Phase_4::touchBegan(Point touch) {
    hud.journal.tap(touch, silence);
    addTouchSpark(canvas, touch);
    if (back.press(touch, clickOver)) fadeTo<Main_Level_1>(1.0);
    if (isHit(*apple, touch)) giveApple();
    if (isReadyAndHit(*handle, touch)) {
        handle.selected = true;
        clickOver();
    }
    if (clock.tap(touch, tapBounce(scaled), silence)) giveHint();
    return true;
}

void Phase_4::touchMoved(Point touch) {
    if (!handle.dragOnto(*keyhole, touch)) return;
    handle->position = Spot{35, 225};
    record(Phase_4_Done_Task, kHandleFitted);
    recordRise(Get_Level_No, kCase4Open);
    // No longer ready, so touchBegan doesn't select the handle again.
    handle->opacity = Opacity::Waiting;
}

void Phase_4::touchEnded(Point touch) {
    handle.release(kHandleSlot);
    logTouchEnd(touch);
}

// Swaps one handle picture for the other: the bird's is locked and the one waiting on the panel
// grows. After a return at kAppleGiven the handle is still at scale 0, so this has to run again to
// bring it up.
void Phase_4::giveApple() {
    // Far to the right of everything laid out in setUp, so both apple and bird fly out of the
    // picture.
    constexpr Spot kFarAway{2000, 487};
    clickOver();
    // The apple's two moves add up: it swerves towards the bird, then leaves with it.
    apple->run(moveTo(0.5, kPerch));
    apple->run(moveTo(2.0, kFarAway));
    bird->run(moveTo(3.0, kFarAway));
    marker->hide();
    recordRise(Phase_4_Done_Task, kAppleGiven);
    lock(*birdsHandle);
    handle->scale = absolute(2);
}

void Phase_4::giveHint() {
    // The task has one value at a time, so a tap gives one hint at most: the apple, then the
    // handle, then the way back.
    if (Phase_4_Done_Task == kAppleOnTree) clock.spendOn(*apple);
    if (Phase_4_Done_Task == kAppleGiven) clock.spendOn(*handle);
    if (Phase_4_Done_Task == kHandleFitted) clock.pointAt(*back.sprite);
}

}  // namespace game
