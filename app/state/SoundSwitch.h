#pragma once

namespace game {

constexpr int kSoundOff = 0, kSoundOn = 1;

// On at every start and never stored. Only the title screen's sound button changes it.
inline int MUSIC = kSoundOn;

}  // namespace game
