/*
 * Runs a countdown on a layer timer while the face plays its frames, and takes taps once the face
 * is marked ready. Spending a hint refills the countdown and starts both again.
 */
#include "levels/common/HintClock.h"

#include "levels/common/Motion.h"
#include "levels/common/Sparkle.h"
#include "levels/common/Touch.h"

namespace game {

HintClock::HintClock(Canvas& canvas, const Hud& hud, int countdown, Pace pace)
    : canvas(canvas), hud(hud), countdown(countdown), pace(pace) {}

void HintClock::setclock() {
    face().run(frames("Clock_%d.png", 101, pace.secondsPerImage));
    canvas.layer.timers.every<&HintClock::set_hint_Time>(pace.secondsPerTick, this);
}

void HintClock::set_hint_Time() {
    // The log argument does the counting. From 60 it takes 60 ticks, 18 s at the default pace, to
    // get past the next line.
    if (countdown > 0) debugLog("Time %d===", --countdown);
    if (countdown > 0) return;
    canvas.layer.timers.stop<&HintClock::set_hint_Time>();
    debugLog("time_complite....");
    face().run(repeat(10, scaleSteps(0.2, scaled, {1, 1.1})));
    makeReady();
}

void HintClock::rearm() {
    // The refill is the full 60, however short the first countdown was.
    countdown = kFullCountdown;
    face().opacity = Opacity::Waiting;
    setclock();
}

void HintClock::makeReady() {
    face().opacity = Opacity::Ready;
}

bool HintClock::tap(Point touch, const Action& bounce, TapSound sound) {
    // The opacity doubles as the ready flag, so rearm() also closes the clock to taps.
    if (face().opacity != Opacity::Ready || !isIdleAndHit(face(), touch)) return false;
    sound();
    face().run(bounce);
    return true;
}

void HintClock::pointAt(const Node& target) {
    sendHint(canvas, face(), target);
}

void HintClock::spendOn(const Node& target) {
    pointAt(target);
    rearm();
}

void HintClock::spendOn(const Node& target, const char* logLine) {
    debugLog("%s", logLine);
    spendOn(target);
}

}  // namespace game
