/*
 * Puts a player straight into one scene with a prepared save, and filters what the game prints.
 */
#include "tests/support/Visitor.h"

namespace test {

std::string logged(const std::string& key, int value) {
    return "log " + key + "===" + std::to_string(value);
}

Lines without(Lines lines, const Lines& beginnings) {
    for (const std::string& beginning : beginnings)
        std::erase_if(lines, [&](const std::string& line) { return line.starts_with(beginning); });
    return lines;
}

Lines withoutLog(Lines lines) {
    return without(std::move(lines), {"log "});
}

Visitor::Visitor(const std::string& sceneClass, const SavedState& saved, engine::Size size, double patience)
    : Player(size), patience(patience) {
    // The save is filled before the scene is entered, so the scene finds these values from its
    // start.
    for (const auto& [key, value] : saved) set(key, value);
    visit(sceneClass);
}

void Visitor::visit(const std::string& sceneClass) {
    run("enter " + sceneClass);
    pause(patience);
}

std::vector<NodeInfo> Visitor::hintsFrom(Spot hintDevice) {
    // New hints are told from old ones by their place in drawing order: with 2 before and 3 after,
    // the last one is returned.
    const size_t earlier = nodes(kFlyingHint).size();
    said = tap(hintDevice);
    pause(1.1);
    const auto all = nodes(kFlyingHint);
    return {all.begin() + earlier, all.end()};
}

}  // namespace test
