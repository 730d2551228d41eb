#pragma once

#include "levels/common/Canvas.h"
#include "levels/common/Sound.h"

namespace game {

// The way forward. It waits at scale 0, and answers as soon as it has any size, shown or not.
class ExitArrow {
public:
    explicit ExitArrow(Canvas& canvas) : canvas(canvas) {}

    // Hidden; it will pulse like a beacon.
    void addBeacon(const std::string& image, Spot at);
    // Not hidden; it will pulse like a back button.
    void addNodding(const std::string& image, Spot at, int z = 50);

    // Shows it and starts its one pulse, which grows it out of whatever size it has.
    void reveal();
    // Reveals it at full size. An arrow that already pulses is left as it is.
    void unlock();
    bool tap(Point touch, TapSound sound = click) const;

    Sprite* sprite = nullptr;

private:
    bool isPulsing() const { return sprite->runningActions() > 0; }

    Canvas& canvas;
    Action (*pulse)() = nullptr;
};

}  // namespace game
