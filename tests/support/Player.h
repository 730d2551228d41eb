#pragma once

#include <gmock/gmock.h>

#include "levels/common/Canvas.h"
#include "tools/replay/Replay.h"

namespace test {

using game::Spot;
using replay::NodeInfo;
using Lines = std::vector<std::string>;
using SavedState = std::map<std::string, int>;

constexpr engine::Size kWideScreen{1920, 1080};

// Not hidden and, if it is a sprite, not at scale 0.
bool isSeen(const NodeInfo& node);

// What a new process starts with. It is set up before the game is launched.
struct FreshProcess {
    FreshProcess();

    // All that the game has printed, in the replay tool's words.
    Lines transcript;
    // Told each line as it is printed.
    std::function<void(const std::string& line)> heard = [](const std::string&) {};
};

// Someone playing the real game on the headless device. Only one can play at a time.
class Player : public FreshProcess, public replay::Replay {
public:
    explicit Player(engine::Size size = game::kDesignSize, const std::filesystem::path& save = {});
    // Starts the game as if `saved` had been loaded.
    explicit Player(const SavedState& saved);

    // Runs replay commands, separated by ';', and gives what the game printed meanwhile.
    Lines run(const std::string& commands);
    Lines tap(Spot at);
    // Press, one move, release.
    Lines drag(Spot from, Spot to);
    void pause(double seconds);
    // Lets a scene change that has been asked for finish, and gives the scene then running.
    std::string settle();

    // The nodes of the running scene, or those showing `file`, in drawing order.
    std::vector<NodeInfo> nodes();
    std::vector<NodeInfo> nodes(const std::string& file);
    // Throws if there is none.
    NodeInfo node(const std::string& file, size_t index = 0);
    Spot where(const std::string& file, size_t index = 0);
    bool sees(const std::string& file);
    // The text of the scene's hint count, or nothing if it is hidden.
    std::string hintCount();
    SavedState saved() const;

    // Every command so far, as a script for the replay tool.
    std::string history;
    std::function<void()> afterCommand = [] {};
};

}  // namespace test
