// For tests of a single scene.
#pragma once

#include "tests/support/Player.h"

namespace test {

inline const std::string kStop = "stop-effects", kClick = "effect correct.mp3", kMiss = "effect incorrect.mp3";
inline const std::string kMarker = "Main_Obj_Plist.plist", kFlyingHint = "hint_plist.plist",
                         kHintMarker = "hint_pilist.plist";

// The line that a progress key logs.
std::string logged(const std::string& key, int value);
// Leaves out the lines that begin in any of these ways.
Lines without(Lines lines, const Lines& beginnings);
Lines withoutLog(Lines lines);

// A player who has gone straight into a scene with a saved game, and has waited there for `patience` seconds.
class Visitor : public Player {
public:
    Visitor(const std::string& sceneClass, const SavedState& saved, engine::Size size, double patience);

    void visit(const std::string& sceneClass);
    // Taps a hint device, and gives its new hints where they land. `said` keeps what the game printed at the tap.
    std::vector<NodeInfo> hintsFrom(Spot hintDevice);

    Lines said;

private:
    double patience;
};

}  // namespace test
