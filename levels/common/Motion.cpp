/*
 * Builds actions for scenes to run on their nodes, with scaleSteps() as the base of the pulses and
 * the bounce. Scaled sizes are worked out while an action is built, from the view of that moment.
 */
#include "levels/common/Motion.h"

namespace game {

Action scaleSteps(double secondsEach, const std::vector<Scale>& scales) {
    std::vector<Action> steps;
    for (const Scale scale : scales) steps.push_back(scaleTo(secondsEach, scale));
    return sequence(std::move(steps));
}

Action scaleSteps(double secondsEach, Scale (*kind)(double), const std::vector<double>& factors) {
    std::vector<Scale> scales;
    for (const double factor : factors) scales.push_back(kind(factor));
    return scaleSteps(secondsEach, scales);
}

Action backButtonPulse() {
    return forever(scaleSteps(0.3, {scaled(0.9), scaled(0.9, 1)}));
}

Action beaconPulse() {
    return forever(scaleSteps(0.2, scaled, {1.3, 1.2, 1.1}));
}

Action tapBounce(Scale (*kind)(double)) {
    return scaleSteps(0.2, kind, {1.1, 1});
}

Action collectFlight(Spot slot, double seconds) {
    // The turn takes 0.5 s whatever the flight time, so in a flight of 1 s the item is upright for
    // the second half.
    return together({rotateBy(0.5, 360), moveTo(seconds, slot)});
}

Action collectFlight(Spot slot, Scale scaleInSlot) {
    return together({scaleTo(0.4, scaleInSlot), collectFlight(slot)});
}

namespace {

void stopUpright(Node& node) {
    node.stopActions();
    // Stopping in the middle of a turn would leave the node tilted.
    node.rotation = {};
}

}  // namespace

void redirect(Node& node, Action journey) {
    stopUpright(node);
    node.run(std::move(journey));
}

void putAt(Node& node, Spot at) {
    stopUpright(node);
    node.position = at;
}

}  // namespace game
