/*
 * Runs one scene and carries out changes to another. A request is only stored until the next
 * advance, which either swaps the scenes at once or starts a fade; during a fade both scenes
 * advance, and drawing switches to the new one at the middle.
 */
#include "engine/Stage.h"

#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

Stage* current = nullptr;

}  // namespace

Stage& stage() {
    assert(current);
    return *current;
}

Stage::Stage(Device device) : device(std::move(device)) {
    assert(!current);
    current = this;
}

Stage::~Stage() {
    current = nullptr;
}

double Stage::Change::darkness() const {
    // Rises from 0 to 1 at the middle and falls back: a fade of 2 seconds gives 0.5 at 0.5, 1 at 1
    // and 0 at 2. Only changes longer than 0 become fades, so the division holds.
    return 1 - std::abs(2 * elapsed / seconds - 1);
}

void Stage::runFirstScene(ScenePtr scene) {
    running = std::move(scene);
    running->layer.entered();
}

void Stage::replaceScene(ScenePtr scene, double fadeSeconds) {
    if (!scene) return;
    device.log.sceneRequested(scene->name(), fadeSeconds);
    running->forgetTouch();
    requested = Change{std::move(scene), fadeSeconds};
}

void Stage::beginRequestedChange() {
    Change change = std::move(*requested);
    // The slot is emptied before entered() runs, so a request made in there survives for the next
    // frame.
    requested.reset();
    // Half the new length times the old darkness lands on the darkening half: darkness 0.5 and a
    // new fade of 4 seconds start at 1, where darkness is again 0.5.
    if (fade) {
        // Go on from what the player sees: the same scene, just as dark.
        change.elapsed = fade->darkness() * change.seconds / 2;
        if (fade->isPastMiddle()) running = std::move(fade->scene);
        fade.reset();
    }
    change.scene->layer.entered();
    if (change.seconds > 0)
        fade = std::move(change);
    else
        running = std::move(change.scene);
}

void Stage::advance(double seconds) {
    if (!looping) return;
    if (requested) beginRequestedChange();
    running->advance(seconds);
    if (!fade) return;
    fade->scene->advance(seconds);
    fade->elapsed += seconds;
    // The slack keeps a rounding error from costing the fade another frame.
    if (fade->elapsed >= fade->seconds - kTimeSlack) {
        running = std::move(fade->scene);
        fade.reset();
    }
}

void Stage::draw() {
    (fade && fade->isPastMiddle() ? fade->scene : running)->draw(device.graphics, {});
    if (fade) device.graphics.darken(fade->darkness());
}

void Stage::press(Point touch) {
    if (!isChangingScene()) running->press(touch);
}

void debugLog(const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 255 characters and the closing zero.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    stage().device.log.debug(line);
}

}  // namespace engine
