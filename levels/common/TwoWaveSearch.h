#pragma once

#include <span>

#include "app/state/Progress.h"
#include "levels/common/BackButton.h"
#include "levels/common/ExitArrow.h"
#include "levels/common/Search.h"

namespace game {

// The search of the later chapters: ten objects share five slots, and finding one lets its partner be found.
// The prize then waits for a tap, which shows the way on.
class TwoWaveSearch {
public:
    struct Layout {
        const char* objectPattern;
        std::span<const Spot, 10> spots;
        struct {
            Spot at = {106, 61};
            int z = 55;
        } journal{};
        struct {
            const char* image;
            Spot at = {471, 365};
            int z = 50;
            Scale (*growth)(double) = scaled;
            double finalSize = 1;
        } prize;
        struct {
            const char* image;
            Spot at;
            Scale (*armedScale)(double) = scaled;
        } exit;
        // The award raises this key to this value.
        Progress& progress;
        int solved = kDone;
    };

    explicit TwoWaveSearch(Canvas& canvas) : parts(canvas), exit(canvas) {}

    // `chosen` must outlive the search.
    void add(const Layout& chosen);
    bool isSolved() const { return layout->progress == layout->solved; }
    void showSolved();

    // Once the search is solved, a touch anywhere above or right of the hint button marks the way back.
    void tapSolvedHint(Point touch, const BackButton& back, TapSound sound = silence);
    bool tapPrize(Point touch, TapSound sound = silence);
    // Finds, miss feedback, and the award after the last find.
    void tapObjects(Point touch, TapSound sound = click);

    Search parts;
    ExitArrow exit;

private:
    void Evidance_Find();
    void Go_to_Next();

    const Layout* layout = nullptr;
    bool isWon = false;
};

}  // namespace game
