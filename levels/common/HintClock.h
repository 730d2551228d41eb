#pragma once

#include "levels/common/Hud.h"

namespace game {

// The hint device of the rooms: it recharges, pulses, and then gives a hint for a tap.
class HintClock {
public:
    struct Pace {
        double secondsPerImage = 0.2;
        double secondsPerTick = 0.3;
    };
    static constexpr int kFullCountdown = 60;

    // The face is the strip's hint device. With a countdown of 0 the clock is ready at its first tick, though it
    // answers only once its hand has gone round.
    HintClock(Canvas& canvas, const Hud& hud, int countdown, Pace pace);
    HintClock(Canvas& canvas, const Hud& hud, int countdown) : HintClock(canvas, hud, countdown, Pace{}) {}

    // Starts the clock. One that is never started never answers, unless it is made ready.
    void setclock();
    void rearm();
    void makeReady();

    // True for a tap on the ready, idle clock, which then sounds and bounces.
    bool tap(Point touch, const Action& bounce, TapSound sound = click);
    void pointAt(const Node& target);
    // The usual hint: points, and starts the clock again.
    void spendOn(const Node& target);
    // The same, in the rooms that name the hint in the debug log.
    void spendOn(const Node& target, const char* logLine);

    Sprite& face() const { return *hud.hintDevice; }

private:
    void set_hint_Time();

    Canvas& canvas;
    const Hud& hud;
    int countdown;
    Pace pace;
};

}  // namespace game
