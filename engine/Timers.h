#pragma once

#include <functional>
#include <list>

namespace engine {

// Timers are named by the member function they run, and a member has at most one: asking for a timer that is
// already running changes nothing.
class Timers {
public:
    template <auto Member, class Owner>
    void once(double seconds, Owner* owner) {
        start({&nameOf<Member>, [owner] { (owner->*Member)(); }, seconds, false});
    }
    template <auto Member, class Owner>
    void every(double seconds, Owner* owner) {
        start({&nameOf<Member>, [owner] { (owner->*Member)(); }, seconds, true});
    }
    template <auto Member, class Owner>
    void everyFrame(Owner* owner) {
        every<Member>(0, owner);
    }
    template <auto Member>
    void stop() {
        stop(&nameOf<Member>);
    }
    void stopAll();

    void advance(double seconds);

private:
    struct Timer {
        const void* name;
        std::function<void()> job;
        double interval;
        bool repeats;
        double elapsed = 0;
        bool stopped = false;
    };

    template <auto Member>
    static inline char nameOf;

    void start(Timer timer);
    void stop(const void* name);

    std::list<Timer> timers;  // a job may start and stop timers while the list is being walked
};

}  // namespace engine
