/*
 * Spends hints from a small stock and marks an unfound object for each. A press enters at
 * Get_isHint(), which checks and stores the count; Show_isHint() then searches the shared object
 * list and refreshes the label.
 */
#include "levels/common/HintPool.h"

#include <algorithm>

#include "app/state/Progress.h"
#include "levels/common/Motion.h"
#include "levels/common/Sparkle.h"

namespace game {

// The count is seen through the lens of the magnifying glass.
void HintPool::add(Spot at) {
    constexpr int kOverFrame = 55;
    label = canvas.layer.add<Label>(kOverFrame, std::to_string(count), "ALGER.TTF", 35);
    label->position = at;
    menu = canvas.layer.add<Menu>(kOverFrame);
    menu->position = at;
    // The callback keeps this pool's address, so the pool must not move while the button can be
    // pressed.
    button = menu->add<ImageButton>(kOverFrame, "hint.png", "hint.png", [this] { Get_isHint(); });
}

void HintPool::empty() {
    count = 0;
    showCount();
}

void HintPool::hide() {
    menu->hide();
    label->hide();
}

void HintPool::Get_isHint() {
    debugLog("Get_isHint_Click....");
    button->run(tapBounce(scaled));
    if (count == 0) return debugLog("Out_oF_Hints");
    // The count drops before the search, so a hint is spent even if nothing is left to find.
    stage().device.store.writeInt(kHintCountKey, --count);
    stage().device.store.flush();
    Show_isHint();
}

void HintPool::Show_isHint() {
    playEffect(sound);
    const auto unfound = std::ranges::find(objects, false, &HiddenObject::found);
    if (unfound != objects.end())
        addHintMarker(canvas, *unfound->sprite);
    else
        debugLog("no hint");
    showCount();
}

}  // namespace game
