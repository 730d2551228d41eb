// The search of chapter 1: twelve objects, all to be found at once, listed by name in two rows.
#pragma once

#include <span>

#include "levels/common/Search.h"

namespace game {

struct TwelveObjects {
    const char* objectPattern;
    const char* namePattern;
    std::span<const Spot, 12> spots;
    const char* prize;
};

constexpr double kTwelveObjectAwardDelay = 2.0;

void layOutTwelveObjects(Search& search, const TwelveObjects& layout);
// Finds every object under the touch. True for every touch from the last find on.
bool tapTwelveObjects(Search& search, Point touch);

}  // namespace game
