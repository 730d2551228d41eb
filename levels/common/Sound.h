// Nothing here makes a sound while the sound switch is off.
#pragma once

#include <string>

namespace game {

constexpr char kSearchMusic[] = "BG_1.mp3";
constexpr char kRoomMusic[] = "BG_2.mp3";

// Each comes in two forms: the plain one first stops all effects, and "Over" lets them ring on.
void playEffect(const std::string& file);
void playEffectOver(const std::string& file);
void playSceneMusic(const std::string& track);
void playSceneMusicOver(const std::string& track);
void click();
void clickOver();

void loopEffectOver(const std::string& file);

// What a tap sounds like: click, clickOver or silence.
using TapSound = void (*)();
inline void silence() {}

}  // namespace game
