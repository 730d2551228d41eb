/*
 * Drives the game through replay commands and reads back what it shows, prints and saves. The
 * touch and wait methods build command text and hand it to run, which executes it piece by piece
 * and returns the lines added to transcript meanwhile. Queries read the running scene or the save
 * directly and add no command to history.
 */
#include "tests/support/Player.h"

#include <sstream>

#include "app/state/Progress.h"
#include "app/state/SoundSwitch.h"

namespace test {
namespace {

// The closing ';' lets drag join several commands into one text.
std::string command(const std::string& name, Spot at) {
    return name + ' ' + std::to_string(at.x) + ' ' + std::to_string(at.y) + ';';
}

}  // namespace

bool isSeen(const NodeInfo& node) {
    return node.visible && (node.width > 0 || node.file.ends_with(".plist"));
}

FreshProcess::FreshProcess() {
    game::MUSIC = game::kSoundOn;
}

// FreshProcess is the first base, so transcript and heard are ready before Replay is constructed
// with a callback that uses them.
Player::Player(engine::Size size, const std::filesystem::path& save)
    : Replay(size, save, [this](const std::string& line) {
          transcript.push_back(line);
          heard(line);
      }) {}

Player::Player(const SavedState& saved) : Player() {
    // Values that already match are skipped. The others go through run, so history holds them and
    // a replay sets them too.
    for (const auto& [key, value] : saved)
        if (get(key) != value) run("set " + key + ' ' + std::to_string(value));
}

Lines Player::run(const std::string& commands) {
    const size_t before = transcript.size();
    std::istringstream in(commands);
    // A ';' at the end adds no empty command: "tap 1 2;" gives one piece.
    for (std::string line; std::getline(in, line, ';');) {
        history += line + '\n';
        execute(line);
        afterCommand();
    }
    return {transcript.begin() + before, transcript.end()};
}

Lines Player::tap(Spot at) {
    return run(command("tap", at));
}

Lines Player::drag(Spot from, Spot to) {
    return run(command("down", from) + command("move", to) + command("up", to));
}

void Player::pause(double seconds) {
    run("wait " + std::to_string(seconds));
}

std::string Player::settle() {
    while (device.stage.isChangingScene()) pause(0.1);
    return scene();
}

std::vector<NodeInfo> Player::nodes() {
    return replay::listNodes(device.stage);
}

std::vector<NodeInfo> Player::nodes(const std::string& file) {
    auto found = nodes();
    std::erase_if(found, [&](const NodeInfo& each) { return each.file != file; });
    return found;
}

NodeInfo Player::node(const std::string& file, size_t index) {
    const auto found = nodes(file);
    if (index >= found.size()) throw std::runtime_error("no " + file + " in " + scene());
    return found[index];
}

Spot Player::where(const std::string& file, size_t index) {
    const NodeInfo found = node(file, index);
    return {found.x, found.y};
}

bool Player::sees(const std::string& file) {
    return std::ranges::any_of(nodes(file), isSeen);
}

std::string Player::hintCount() {
    std::string text;
    // Each shown label overwrites the text, so the last one visited wins.
    device.stage.runningScene().visit([&](engine::Node& each) {
        if (const auto* label = dynamic_cast<engine::Label*>(&each); label && label->isShown()) text = label->text();
    });
    return text;
}

SavedState Player::saved() const {
    SavedState state{{game::Get_Level_No.key, get(game::Get_Level_No.key)}};
    for (const game::Progress* progress : game::kSeedTable) state[progress->key] = device.save.readInt(progress->key);
    return state;
}

}  // namespace test
