#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// Sixty frames of 1/60 s do not add up to exactly one second; anything this close to due is due.
constexpr double kTimeSlack = 1e-6;

// A change to a node over time. It is a plain value: one action can be run on any number of nodes.
struct Action {
    // Brings the node to where it should be that many seconds into the action. The last call gives `duration`.
    using Step = std::function<void(double seconds)>;

    double duration;
    // Takes the start values from the node, just before the first step.
    std::function<Step(Node&)> begin;
};

Action delay(double seconds);
// Moves that run at once add their displacements, and so do turns by an angle.
Action moveTo(double seconds, Point target);
Action rotateBy(double seconds, double degrees);
Action rotateTo(double seconds, Rotation target);
Action scaleTo(double seconds, Scale target);
// Leaves the node as visible as it found it.
Action blink(double seconds, int times);
// Shows the images `pattern` names with 1 to `count` on a sprite, which keeps the last one.
Action frames(const std::string& pattern, int count, double secondsEach);

// These overshoot, so they suit a single move, turn or scale.
Action easeBackOut(Action action);
Action easeBackInOut(Action action);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

// `pattern` with `number` in place of its "%d".
std::string numbered(std::string pattern, int number);

}  // namespace engine
