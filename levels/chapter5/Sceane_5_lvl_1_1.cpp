/*
 * Has the player drag an axe onto a locked door to open the way on. touchBegan picks the axe up,
 * touchMoved waits until it reaches the unseen area over the lock, and touchEnded lets go of it.
 * The drop records kDone, from which setUp shows the door already open on later visits.
 */
#include "levels/chapter5/Sceane_5_lvl_1_1.h"

#include "app/state/Progress.h"
#include "levels/chapter5/Sceane_5_lvl_1.h"
#include "levels/chapter5/Sceane_5_lvl_1_2.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {
namespace {

constexpr Spot kAxeSlot{300, 50};

}  // namespace

bool Sceane_5_lvl_1_1::setUp() {
    listenForTouches();
    restore(Sceane_5_lvl_1_1_Task);
    purgeScene(*this);

    canvas.backdrop("Sceane_5_lvl_1_zoom_bg.png");
    canvas.particles("Smok_paricals.plist", {.scale = absolute(1)});
    hud.addClockStrip();
    back.add({40, 636});
    exit.addNodding("Hint_arrow_left.png", {731, 355});
    axe.sprite = canvas.sprite("Sceane_4_lvl_7_ax.png", {.at = kAxeSlot, .scale = 0.3, .z = 60});
    openDoor = canvas.sprite("Sceane_5_lvl_open_dor.png", {.visible = false});
    doorLock = addUnseenArea(canvas, "CloseSelected.png", {711, 370});
    marker = addObjectiveMarker(canvas, *axe);

    if (Sceane_5_lvl_1_1_Task == kDone) {
        lock(*axe);
        openDoor->show();
        marker->hide();
        exit.reveal();
    }
    return true;
}

bool Sceane_5_lvl_1_1::touchBegan(Point touch) {
    hud.journal.tap(touch);
    if (isHit(*axe, touch)) {
        // Hidden at the first touch, not at the drop. A player who leaves before the door opens
        // sees a marker again, since setUp adds a new one.
        marker->hide();
        click();
        axe.selected = true;
    }
    if (back.press(touch)) fadeTo<Sceane_5_lvl_1>(0.5);
    if (exit.tap(touch)) {
        showFullScreenAd();
        fadeTo<Sceane_5_lvl_1_2>(0.5);
    }
    return true;
}

void Sceane_5_lvl_1_1::touchMoved(Point touch) {
    if (!axe.dragOnto(*doorLock, touch)) return;
    // Snaps the axe to the lock's own spot at {711, 370}, wherever within the area the drag met
    // it.
    axe->position = doorLock->position;
    lock(*axe);
    record(Sceane_5_lvl_1_1_Task, kDone, Flush::Yes);
    openDoor->show();
    exit.unlock();
}

void Sceane_5_lvl_1_1::touchEnded(Point touch) {
    axe.release(kAxeSlot);
    logTouchEnd(touch);
}

}  // namespace game
