/*
 * Handles a puzzle of pieces dragged onto hidden targets. A scene first adds the pieces, the whole
 * image and perhaps an outline, then passes its touches to pick, drag and release and asks
 * isComplete after a release. The state these share is held, the number of the piece in hand
 * counted from 1, with 0 for none.
 */
#include "levels/common/AssemblyPuzzle.h"

#include <algorithm>
#include <utility>

#include "levels/common/Sound.h"
#include "levels/common/Touch.h"

namespace game {

void AssemblyPuzzle::addPieces(const std::string& pattern, std::span<const Places> places, int z, Zoom scale) {
    for (const Places& each : places) {
        const std::string image = numbered(pattern, pieces.size() + 1);
        pieces.push_back({each, canvas.sprite(image, {.at = each.start, .scale = scale, .z = z})});
    }
    for (Piece& each : pieces)
        each.target = canvas.sprite("hidden_img.png", {.at = each.places.target, .scale = 0.7, .visible = false});
}

void AssemblyPuzzle::addWhole(const std::string& image, Spot at, Zoom scale) {
    whole = canvas.sprite(image, {.at = at, .scale = scale, .z = 50, .visible = false});
}

void AssemblyPuzzle::addOutline(const std::string& image) {
    outline = canvas.sprite(image, {.at = {461.084991, 394.982239}, .z = 15});
}

void AssemblyPuzzle::pick(Point touch, const std::function<void(int)>& onPicked) {
    // The loop goes on after a hit, so where loose pieces overlap the last one is held, though
    // each hit clicks and calls onPicked.
    for (size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].placed || !isHit(*pieces[index].sprite, touch)) continue;
        held = index + 1;
        click();
        onPicked(held);
    }
}

void AssemblyPuzzle::drag(Point touch) {
    if (held) piece(held).position = touch;
}

std::optional<AssemblyPuzzle::Release> AssemblyPuzzle::release() {
    if (!held) return {};
    Piece& released = pieces[held - 1];
    // Overlapping boxes are enough; the piece then snaps to its exact target, otherwise back to
    // its start.
    released.placed = released.sprite->box().overlaps(released.target->box());
    released.sprite->position = released.placed ? released.places.target : released.places.start;
    return Release{std::exchange(held, 0), released.placed};
}

bool AssemblyPuzzle::isComplete() const {
    // all_of is true for an empty list, so a puzzle without pieces counts as complete until it is
    // retired.
    return !retired && std::ranges::all_of(pieces, &Piece::placed);
}

void AssemblyPuzzle::showWhole() {
    debugLog("level_complite=1");
    whole->show();
    // The outline is optional, but whole is used unchecked, so addWhole must run first.
    if (outline) outline->hide();
}

void AssemblyPuzzle::showSolved() {
    showWhole();
    hidePieces();
}

void AssemblyPuzzle::hidePieces() {
    for (const Piece& each : pieces) each.sprite->hide();
}

void AssemblyPuzzle::lockPieces() {
    for (const Piece& each : pieces) lock(*each.sprite);
}

}  // namespace game
