/*
 * Builds the actions that change nodes over time. Each factory returns a duration and a begin
 * function; begin reads what it needs from the node and yields a step closure with its own state,
 * so runs on different nodes do not disturb each other. Tweens turn elapsed seconds into progress,
 * easings wrap an action and bend its time, and sequences and repeats share one chain. The
 * closures hold the node by reference, so a step must not outlive its node.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace engine {
namespace {

// An action whose step is told its progress, 0 to 1, rather than the time.
template <class Begin>
Action tween(double seconds, Begin begin) {
    return {seconds, [=](Node& node) -> Action::Step {
                // A duration of 0 would divide by zero, so such a tween goes straight to its end.
                return [seconds, step = begin(node)](double now) mutable { step(seconds > 0 ? now / seconds : 1); };
            }};
}

Action eased(Action action, double (*curve)(double)) {
    return tween(action.duration, [action, curve](Node& node) {
        return [step = action.begin(node), curve, seconds = action.duration](double progress) {
            // The inner step gets bent time: for a 2 s action, a curve value of 1.1 becomes 2.2 s,
            // which a tween reads as progress 1.1. The end is pinned to 1, so rounding in the
            // curve cannot leave the node off its target.
            step(seconds * (progress < 1 ? curve(progress) : 1));
        };
    });
}

// Backs up a little before it sets off.
double windUp(double progress, double overshoot) {
    // Runs from 0 to 1 but is negative early on: with overshoot 1.7, progress 0.5 gives 0.25 *
    // (1.35 - 1.7) = -0.0875.
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

// Runs `count` actions one after another, going round `actions`. Time left over from one goes to the next.
Action chain(std::vector<Action> actions, double count, double duration) {
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [shared, count](Node& node) -> Action::Step {
                return [shared, count, &node, index = size_t{0}, start = 0.0,
                        step = shared->front().begin(node)](double now) mutable {
                    // One call can finish several actions. With lengths 0.5 and 1 and now at 0.7,
                    // the first gets its closing step(0.5), start becomes 0.5, and the second
                    // begins and gets step(0.2). The count is a double so that it can be infinite.
                    while (index < count) {
                        const double length = (*shared)[index % shared->size()].duration;
                        if (now - start < length - kTimeSlack) return step(std::max(0.0, now - start));
                        step(length);
                        start += length;
                        // The next action begins only after the closing step of the one before, so
                        // it takes its start values from where that one left the node.
                        if (++index < count) step = (*shared)[index % shared->size()].begin(node);
                    }
                };
            }};
}

}  // namespace

Action delay(double seconds) {
    return tween(seconds, [](Node&) { return [](double) {}; });
}

Action moveTo(double seconds, Point target) {
    return tween(seconds, [target](Node& node) {
        return [&node, way = target - node.position, done = 0.0](double progress) mutable {
            // Adds just the share gained since the last step: going from 0.25 to 0.5 adds a
            // quarter of the way. Writing an absolute position here would wipe out other moves
            // running at the same time.
            node.position = node.position + way * (progress - std::exchange(done, progress));
        };
    });
}

Action rotateBy(double seconds, double degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, degrees, done = 0.0](double progress) mutable {
            const double turn = degrees * (progress - std::exchange(done, progress));
            node.rotation = {node.rotation.xAxis + turn, node.rotation.yAxis + turn};
        };
    });
}

Action rotateTo(double seconds, Rotation target) {
    return tween(seconds, [target](Node& node) {
        // Interpolates from a fixed start, so unlike rotateBy it overwrites turns that other
        // actions make meanwhile.
        return [&node, target, from = node.rotation](double progress) {
            node.rotation = {std::lerp(from.xAxis, target.xAxis, progress),
                             std::lerp(from.yAxis, target.yAxis, progress)};
        };
    });
}

Action scaleTo(double seconds, Scale target) {
    return tween(seconds, [target](Node& node) {
        return [&node, target, from = node.scale](double progress) {
            node.scale = Scale(std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress));
        };
    });
}

Action blink(double seconds, int times) {
    return tween(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.visible](double progress) {
            // Each cycle is hidden first, then shown: with 2 times, progress 0.2 gives 0.4,
            // hidden, and 0.3 gives 0.6, shown.
            node.visible = progress < 1 ? std::fmod(progress * times, 1) > 0.5 : wasVisible;
        };
    });
}

Action frames(const std::string& pattern, int count, double secondsEach) {
    const auto images = std::make_shared<std::vector<TexturePtr>>();
    for (int number = 1; number <= count; ++number) images->push_back(stage().assets.image(numbered(pattern, number)));
    return {count * secondsEach, [images, count, secondsEach](Node& node) -> Action::Step {
                return [images, count, secondsEach, &sprite = dynamic_cast<Sprite&>(node)](double now) {
                    // The slack keeps a time just short of a boundary from showing the old image.
                    // At the full duration the division gives count, one past the end, hence the
                    // cap. A node that is not a Sprite makes the cast above throw.
                    sprite.setImage((*images)[std::min(count - 1, int((now + kTimeSlack) / secondsEach))]);
                };
            }};
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double progress) { return 1 - windUp(1 - progress, 1.7); });
}

Action easeBackInOut(Action action) {
    return eased(std::move(action), [](double progress) {
        // The halves mirror each other around the middle: 0.25 gives -0.1 and 0.75 gives 1.1.
        return progress < 0.5 ? windUp(2 * progress, 2.6) / 2 : 1 - windUp(2 - 2 * progress, 2.6) / 2;
    });
}

Action sequence(std::vector<Action> actions) {
    // The chain begins its first action unasked, so it needs at least one.
    assert(!actions.empty());
    double duration = 0;
    for (const Action& action : actions) duration += action.duration;
    const double count = actions.size();
    return chain(std::move(actions), count, duration);
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (Action& action : actions) {
        duration = std::max(duration, action.duration);
        // A chain of one leaves the node alone once it is over, while the longer actions go on.
        action = repeat(1, action);
    }
    return {duration, [actions](Node& node) -> Action::Step {
                std::vector<Action::Step> steps;
                // All begin before any of them steps, so they read the same start values.
                for (const Action& action : actions) steps.push_back(action.begin(node));
                return [steps](double now) {
                    for (const auto& step : steps) step(now);
                };
            }};
}

Action repeat(int times, Action action) {
    return chain({action}, times, times * action.duration);
}

Action forever(Action action) {
    // The chain's loop would never end on an action without length, because the index cannot reach
    // infinity.
    assert(action.duration > 0);
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    return chain({std::move(action)}, kEndless, kEndless);
}

std::string numbered(std::string pattern, int number) {
    // A pattern without "%d" makes replace throw std::out_of_range.
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

}  // namespace engine
