#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/Device.h"
#include "host/Sdl.h"
#include "host/Worker.h"

namespace host {

// Plays through SDL_mixer. Decoding a sound takes longer than a frame, so the calls are carried out, in order, on
// a thread of their own. Without a sound device, or with an unplayable file, it warns once and stays silent.
// The mixer cannot change an effect's pitch.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(std::filesystem::path assetFolder);
    ~SdlAudio() override;

    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    void playEffect(const std::string& file, engine::EffectSettings settings) override;
    void stopEffects() override;
    void setEffectsVolume(double volume) override;

    // Sets this frame's calls going. A new scene's sounds then start with its picture, and do not hold it up.
    void endFrame();

private:
    void post(std::function<void()> job) { calls.push_back(std::move(job)); }
    template <class Sound, class Load>
    auto* fetch(std::map<std::string, Sound>& loaded, const std::string& file, Load load);

    const std::filesystem::path folder;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> tracks;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::vector<std::function<void()>> calls;
    std::unique_ptr<Worker> player;  // none without a sound device
};

}  // namespace host
