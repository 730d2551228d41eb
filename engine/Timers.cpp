/*
 * Keeps a list of named timers and runs the jobs that fall due. Stopping only marks a timer, and
 * marked ones are removed after the walk, so a job can stop any timer, its own included, without
 * upsetting the iteration.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/Action.h"

namespace engine {

void Timers::start(Timer timer) {
    // A stopped timer does not count, so a one-shot job can start itself again.
    const auto isSame = [&](const Timer& other) { return other.name == timer.name && !other.stopped; };
    if (std::ranges::none_of(timers, isSame)) timers.push_back(std::move(timer));
}

void Timers::stop(const void* name) {
    for (Timer& timer : timers) timer.stopped |= timer.name == name;
}

void Timers::stopAll() {
    for (Timer& timer : timers) timer.stopped = true;
}

void Timers::advance(double seconds) {
    // Timers that a job starts begin to count with the next frame.
    auto timer = timers.begin();
    for (size_t left = timers.size(); left > 0; --left, ++timer) {
        timer->elapsed += seconds;
        while (!timer->stopped && timer->elapsed >= timer->interval - kTimeSlack) {
            // The remainder is kept: an interval of 0.5 and a step of 1.2 run the job twice and
            // leave 0.2.
            timer->elapsed -= timer->interval;
            timer->stopped = !timer->repeats;
            timer->job();
            // An interval of 0 is always due and would loop for ever, so it runs once a frame.
            if (timer->interval == 0) break;
        }
    }
    timers.remove_if([](const Timer& each) { return each.stopped; });
}

}  // namespace engine
