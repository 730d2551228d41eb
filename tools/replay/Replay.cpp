/*
 * Turns script lines into actions on a headless device that runs the game, and sends answers to
 * the reporter given at construction. execute cuts off the comment, reads the command word, has
 * arguments parse the rest and calls the matching method. Touches and scene changes run one frame
 * at once and wait runs as many as its time needs, so the next line meets a game that has already
 * reacted. Unusable input surfaces as BadCommand, which execute leaves to its caller.
 */
#include "tools/replay/Replay.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "app/state/Progress.h"
#include "engine/ParticleEffect.h"
#include "host/Glue.h"
#include "levels/common/Canvas.h"
#include "tools/replay/SceneList.h"

namespace replay {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;

// Reads exactly the arguments that `usage` describes.
template <class... Types>
std::tuple<Types...> arguments(std::istream& words, const std::string& usage) {
    std::tuple<Types...> values;
    std::apply([&](auto&... value) { ((void)(words >> value), ...); }, values);
    // A missing, malformed or out-of-range word leaves the stream failed; otherwise any further
    // word is the error. For "set KEY 1.5" the int takes 1 and extra then gets ".5", so the line
    // is rejected.
    if (std::string extra; !words || words >> extra) throw BadCommand("expected: " + usage);
    return values;
}

// Checks a save key and finds the Progress object that mirrors it. Null means a valid key without
// a mirror; an unknown key throws instead.
game::Progress* mirrorOf(const std::string& key) {
    if (key == game::Get_Level_No.key) return &game::Get_Level_No;
    for (game::Progress* progress : game::kSeedTable)
        if (key == progress->key) return progress;
    if (key == game::kHintCountKey || key == game::kLevelGuardKey || key == game::kSeedGuardKey) return nullptr;
    throw BadCommand("unknown key " + key);
}

// Two decimals, and never "-0".
double tidy(double number) {
    // For -0.004, round gives -0.0 and the division keeps the sign; adding 0.0 is what turns it
    // into plain 0.
    return std::round(number * 100) / 100 + 0.0;
}

}  // namespace

std::vector<NodeInfo> listNodes(engine::Stage& stage) {
    // One design unit measured on the screen: dividing by it turns screen positions and sizes back
    // into design units.
    const engine::Scale screen = game::scaled(1);
    std::vector<NodeInfo> nodes;
    stage.runningScene().visit([&](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        const auto* effect = dynamic_cast<engine::ParticleEffect*>(&node);
        // Labels are left out even where they pass the sprite cast. Hidden nodes are not filtered
        // here; isShown goes into the record instead.
        if (!(sprite || effect) || dynamic_cast<engine::Label*>(&node)) return;
        const engine::Point at = node.positionOnScreen();
        const engine::Box box = node.boxOnScreen();
        nodes.push_back({sprite ? sprite->imageName() : effect->fileName(), tidy(at.x / screen.x),
                         tidy(at.y / screen.y), tidy((box.right - box.left) / screen.x),
                         tidy((box.top - box.bottom) / screen.y), node.z(), node.opacity, node.isShown()});
    });
    return nodes;
}

// The device must get the reporter before it is moved into report. Members initialise in the order
// of their declaration, so device has to stay declared ahead of report.
Replay::Replay(engine::Size size, const std::filesystem::path& save, host::Headless::Reporter reporter)
    : device(size, save, host::assetFolder(), reporter), report(std::move(reporter)) {
    device.launchGame();
}

bool Replay::execute(const std::string& line) {
    static const std::map<std::string, void (Replay::*)(double, double)> touches{
        {"down", &Replay::down}, {"move", &Replay::move}, {"up", &Replay::up}, {"tap", &Replay::tap}};

    // Without a '#', find returns npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command;
    if (!(words >> command)) return false;
    if (touches.contains(command)) {
        const auto [x, y] = arguments<double, double>(words, command + " X Y");
        (this->*touches.at(command))(x, y);
    } else if (command == "wait") {
        wait(std::get<0>(arguments<double>(words, "wait SECONDS")));
    } else if (command == "set") {
        const auto [key, value] = arguments<std::string, int>(words, "set KEY N");
        set(key, value);
    } else if (command == "get") {
        const auto [key] = arguments<std::string>(words, "get KEY");
        report("value " + key + ' ' + std::to_string(get(key)));
    } else if (command == "enter") {
        enter(std::get<0>(arguments<std::string>(words, "enter CLASS")));
    } else if (command == "nodes") {
        // Yields no values; the call is there to reject words after the command.
        arguments<>(words, "nodes");
        reportNodes();
    } else if (command == "shot") {
        shot(std::get<0>(arguments<std::string>(words, "shot FILE")));
    } else {
        throw BadCommand("unknown command " + command);
    }
    return true;
}

void Replay::down(double x, double y) {
    device.stage.press(game::Spot{x, y});
    device.frame();
}

void Replay::move(double x, double y) {
    device.stage.drag(game::Spot{x, y});
    device.frame();
}

void Replay::up(double x, double y) {
    device.stage.release(game::Spot{x, y});
    device.frame();
}

// Runs two frames, one with the touch held and one after its release.
void Replay::tap(double x, double y) {
    down(x, y);
    up(x, y);
}

void Replay::wait(double seconds) {
    if (seconds < 0 || seconds > kLongestWait) throw BadCommand("a wait lasts from 0 seconds to a day");
    // Rounds to the nearest whole frame, so a wait shorter than half a frame runs none.
    for (long frames = std::lround(seconds / host::Headless::kFrameSeconds); frames > 0; --frames) device.frame();
}

void Replay::set(const std::string& key, int value) {
    // The lookup comes first so that an unknown key throws before the save is touched. Mirror and
    // save are both written to keep them in agreement.
    if (game::Progress* progress = mirrorOf(key)) progress->mirror = value;
    device.save.writeInt(key, value);
    device.save.commit();
}

int Replay::get(const std::string& key) const {
    // Called only for its exception on an unknown key; the value itself comes from the save, not
    // the mirror.
    mirrorOf(key);
    return device.save.readInt(key);
}

void Replay::enter(const std::string& sceneClass) {
    const auto found = std::ranges::find(allScenes(), sceneClass, &SceneEntry::name);
    if (found == allScenes().end()) throw BadCommand("unknown scene class " + sceneClass);
    device.stage.replaceScene(found->createScene());
    device.frame();
}

void Replay::shot(const std::filesystem::path& file) {
    // IMG_SavePNG returns 0 on success. A failed write becomes a BadCommand, so it is handled like
    // a faulty script line.
    if (IMG_SavePNG(&device.draw(), file.c_str()) != 0)
        throw BadCommand("cannot write " + file.string() + ": " + IMG_GetError());
}

void Replay::reportNodes() {
    for (const NodeInfo& node : listNodes(device.stage)) {
        std::ostringstream line;
        // The fields are separated by single spaces, and visible prints as 1 or 0.
        line << "node " << node.file << ' ' << node.x << ' ' << node.y << ' ' << node.width << ' ' << node.height << ' '
             << node.z << ' ' << node.opacity << ' ' << node.visible;
        report(line.str());
    }
}

}  // namespace replay
