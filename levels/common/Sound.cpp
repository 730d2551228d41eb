/*
 * Passes effects and music on to the device's audio, and asks the sound switch at each call. The
 * plain forms stop the effects and then hand over to their "Over" forms.
 */
#include "levels/common/Sound.h"

#include "app/state/SoundSwitch.h"
#include "engine/Stage.h"

namespace game {
namespace {

constexpr char kClick[] = "correct.mp3";

engine::Audio& audio() {
    return engine::stage().device.audio;
}

void stopEffects() {
    if (MUSIC == kSoundOn) audio().stopEffects();
}

}  // namespace

void playEffect(const std::string& file) {
    stopEffects();
    playEffectOver(file);
}

void playEffectOver(const std::string& file) {
    if (MUSIC == kSoundOn) audio().playEffect(file, {});
}

void loopEffectOver(const std::string& file) {
    if (MUSIC == kSoundOn) audio().playEffect(file, {.looped = true});
}

void playSceneMusic(const std::string& track) {
    stopEffects();
    playSceneMusicOver(track);
}

void playSceneMusicOver(const std::string& track) {
    // Returning here leaves the current music alone, since stopMusic() comes after the test.
    if (MUSIC != kSoundOn) return;
    audio().stopMusic();
    audio().playMusic(track);
}

void click() {
    playEffect(kClick);
}

void clickOver() {
    playEffectOver(kClick);
}

}  // namespace game
