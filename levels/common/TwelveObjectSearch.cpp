/*
 * Lays out the twelve-object search and feeds touches to it. Each spot becomes a pair, the object
 * in the scene and its name on the panel, so both picture series must be numbered from 1 in the
 * order of the spots.
 */
#include "levels/common/TwelveObjectSearch.h"

namespace game {

void layOutTwelveObjects(Search& search, const TwelveObjects& layout) {
    constexpr double kColumns[] = {179, 312, 447, 582, 717, 848}, kRows[] = {65, 30};
    Canvas& canvas = search.canvas;
    for (size_t index = 0; index < layout.spots.size(); ++index) {
        // Six names to a row: index 7 takes column 7 % 6 = 1 and row 7 / 6 = 1, which is {312,
        // 30}.
        const Spot listed{kColumns[index % std::size(kColumns)], kRows[index / std::size(kColumns)]};
        search.objects.push_back(
            {canvas.sprite(numbered(layout.objectPattern, index + 1), {.at = layout.spots[index], .z = 1}),
             canvas.sprite(numbered(layout.namePattern, index + 1), {.at = listed, .z = 70})});
    }
    search.panel = addRising(canvas, "Hidden_object_panal.png", {.at = {508, 62}, .scale = 1.3, .z = 50});
    addButtonFrame(canvas, {53, 52}, 50);
    addButtonFrame(canvas, {969, 52}, 50);
    search.journal.book = canvas.sprite("book_1.png", {.at = {53, 55}, .scale = 1.3, .z = 55});
    search.hints.add({970, 50});
    search.addEvidence(layout.prize);
}

bool tapTwelveObjects(Search& search, Point touch) {
    for (HiddenObject& object : search.objects) object.tap(touch, click);
    if (!search.isAllFound()) return false;
    debugLog("you win......");
    return true;
}

}  // namespace game
