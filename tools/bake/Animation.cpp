/*
 * Turns animated attributes into plain ones, so that a renderer of still documents can draw a
 * single frame. The frame's position becomes a time from 0 to 1, which picks two neighbouring
 * values and mixes them as text. The result goes onto the animation's parent element, and the
 * animation itself is removed.
 */
#include "tools/bake/Animation.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Blanks before an item are skipped, and a closing semicolon adds no empty item: "0; 5;" gives "0"
// and "5".
std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::istringstream in(list);
    for (std::string item; std::getline(in >> std::ws, item, ';');) items.push_back(item);
    return items;
}

// Moves every number in `from` towards its counterpart in `to`, which serves paths and transforms alike.
std::string blend(const std::string& from, const std::string& to, double share) {
    static const std::regex number(R"(-?(\d+\.?\d*|\.\d+))");
    std::sregex_iterator a(from.begin(), from.end(), number), b(to.begin(), to.end(), number), end;
    if (std::distance(a, end) != std::distance(b, end))
        throw std::runtime_error("cannot animate from \"" + from + "\" to \"" + to +
                                 "\": their numbers do not pair up");
    std::string blended, rest = from;
    for (; a != end; ++a, ++b) {
        // Path data may omit separators, so a space is added: "10-5" halfway to "10 5" becomes
        // "10.000000 0.000000", which would otherwise run together.
        blended += a->prefix().str() + (blended.empty() ? "" : " ");
        blended += std::to_string(std::stod(a->str()) * (1 - share) + std::stod(b->str()) * share);
        rest = a->suffix();
    }
    return blended + rest;
}

std::string valueIn(pugi::xml_node animation, Frame frame) {
    const auto values = splitList(animation.attribute("values").value());
    if (values.empty()) throw std::runtime_error("an animation has no values");
    const bool discrete = std::string(animation.attribute("calcMode").value()) == "discrete";
    // A loop's last frame stops one step short of its first; a one-off animation reaches its last value.
    const bool loops = animation.attribute("repeatCount");
    // Four frames of a loop fall at 0, 0.25, 0.5 and 0.75, those of a one-off at 0, 1/3, 2/3 and
    // 1. The lower bound of 1 spares a still picture a division by zero.
    const double time = double(frame.index) / std::max(1, loops ? frame.count : frame.count - 1);

    std::vector<double> times;
    for (const auto& keyTime : splitList(animation.attribute("keyTimes").value())) times.push_back(std::stod(keyTime));
    if (times.empty()) {
        // Three values start at 0, 0.5 and 1 when blended, but at 0, 1/3 and 2/3 when discrete, so
        // that the last one also gets its share of time.
        const double steps = std::max<size_t>(1, discrete ? values.size() : values.size() - 1);
        for (size_t i = 0; i < values.size(); ++i) times.push_back(i / steps);
    }
    if (times.size() != values.size()) throw std::runtime_error("an animation's keyTimes and values differ in number");

    // Finds the last key already reached. The tolerance keeps rounding from missing a key that
    // falls exactly on a frame.
    size_t key = 0;
    while (key + 1 < times.size() && times[key + 1] <= time + 1e-9) ++key;
    if (discrete || key + 1 == values.size()) return values[key];
    return blend(values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
}

}  // namespace

void freezeAnimations(pugi::xml_node root, Frame frame) {
    auto animations = root.select_nodes(".//animate | .//animateTransform");
    // Document order matters where several additive animations share an attribute, as each appends
    // to the previous result.
    animations.sort();
    for (const auto& found : animations) {
        const auto animation = found.node();
        auto target = animation.parent();
        const char* name = animation.attribute("attributeName").value();
        auto attribute = target.attribute(name) ? target.attribute(name) : target.append_attribute(name);

        std::string value = valueIn(animation, frame);
        if (const auto type = animation.attribute("type")) value = std::string(type.value()) + "(" + value + ")";
        // The existing value comes first: "translate(5)" and a rotation give "translate(5)
        // rotate(30)".
        if (std::string(animation.attribute("additive").value()) == "sum") value = attribute.value() + (" " + value);
        attribute = value.c_str();
        target.remove_child(animation);
    }
}

}  // namespace bake
