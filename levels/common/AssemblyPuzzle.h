#pragma once

#include <optional>

#include "levels/common/Canvas.h"

namespace game {

// A jigsaw. A piece released on its own target snaps into place; anywhere else it goes back. Pieces count from 1.
class AssemblyPuzzle {
public:
    struct Places {
        Spot start, target;
    };
    struct Release {
        int number;
        bool placed;
    };

    explicit AssemblyPuzzle(Canvas& canvas) : canvas(canvas) {}

    void addPieces(const std::string& pattern, std::span<const Places> places, int z, Zoom scale = 1);
    // The finished picture, hidden until it is shown, and the outline that the pieces fill.
    void addWhole(const std::string& image, Spot at = {458.089935, 396.978973}, Zoom scale = 1);
    void addOutline(const std::string& image);

    // Clicks for every loose piece under the touch, and holds the last.
    void pick(
        Point touch, const std::function<void(int number)>& onPicked = [](int) {});
    void drag(Point touch);
    std::optional<Release> release();

    // True from the placing of the last piece until retire().
    bool isComplete() const;
    void retire() { retired = true; }
    // The finished picture takes the place of the outline.
    void showWhole();
    // The finished picture takes the place of the pieces and the outline.
    void showSolved();
    // Hidden pieces can still be picked up; locked ones cannot.
    void hidePieces();
    void lockPieces();

    Sprite& piece(int number) const { return *pieces[number - 1].sprite; }

    Sprite* whole = nullptr;
    Sprite* outline = nullptr;

private:
    struct Piece {
        Places places;
        Sprite* sprite;
        Sprite* target = nullptr;
        bool placed = false;
    };

    Canvas& canvas;
    std::vector<Piece> pieces;
    int held = 0;
    bool retired = false;
};

}  // namespace game
