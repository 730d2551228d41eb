/*
 * Stages the opening of a jigsaw with a cover, a caption and a timer that turns touches on. Each
 * runs on its own clock, so the caller must pick times that fit.
 */
#include "levels/common/JigsawIntro.h"

#include "levels/common/Motion.h"

namespace game {
namespace {

constexpr int kOverEverything = 70;

Scale unrolled(double share) {
    return scaled(1, share);
}

}  // namespace

void JigsawIntro::addCover(double seconds) {
    canvas.sprite("blank_level.png", {.z = kOverEverything})->run(sequence({delay(seconds), scaleTo(0, absolute(0))}));
}

void JigsawIntro::addCaption() {
    Sprite* caption = canvas.sprite("text_4.png", {.scale = unrolled(0), .z = kOverEverything});
    caption->run(sequence({delay(0.1), scaleSteps(0.1, unrolled, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1})}));
    // Both sequences start now but do not overlap: unrolling ends at 1.1 s, rolling up runs from 2
    // s to 3.1 s.
    caption->run(sequence({delay(2), scaleSteps(0.1, unrolled, {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0})}));
}

void JigsawIntro::armTouchesAfter(double seconds) {
    canvas.layer.timers.once<&JigsawIntro::Set_Bg_Imag>(seconds, this);
}

}  // namespace game
