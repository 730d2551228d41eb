/*
 * Collects sound calls during a frame and carries them out through SDL_mixer on one worker thread.
 * The public methods only wrap their work in a function; endFrame hands these to player in order,
 * or drops them when there is no device. As the jobs all run on that one thread, tracks and
 * effects need no lock, and the destructor has to end the thread before it clears them.
 */
#include "host/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "host/Console.h"

namespace host {
namespace {

constexpr int kChannels = 32;
// At 44100 samples a second, two channels and two bytes each, a second takes 176,400 bytes.
constexpr Uint32 kLargestKeptEffect = 500000;  // bytes: about three seconds

// The system's sound libraries print pages of their own when there is no device; our one line says it all.
bool openSoundDeviceQuietly() {
    // The swap is made on the process's descriptor, because C libraries do not write through C++
    // streams. The saved copy puts it back whether or not the device opened.
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return opened;
}

// The decoder, too, prints lines of its own about a file that is something else altogether.
bool beginsLikeMp3(const std::filesystem::path& file) {
    // A missing or empty file leaves zeros here, which pass neither test.
    std::string start(3, '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), start.size());
    return start == "ID3" || start[0] == '\xff';
}

int mixerVolume(double volume) {
    return int(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {
    if (!openSoundDeviceQuietly()) {
        complain(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    Mix_AllocateChannels(kChannels);
    player = std::make_unique<Worker>(1);
}

SdlAudio::~SdlAudio() {
    if (!player) return;
    // Waits for the job in progress and drops those still queued.
    player.reset();
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Cleared by hand, since members are destroyed only after this body, when the mixer is already
    // closed.
    tracks.clear();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::endFrame() {
    for (auto& call : calls)
        if (player) player->post(std::move(call));
    calls.clear();
}

template <class Sound, class Load>
auto* SdlAudio::fetch(std::map<std::string, Sound>& loaded, const std::string& file, Load load) {
    const auto [entry, isNew] = loaded.try_emplace(file);
    // A file that fails leaves an empty entry behind, so later calls neither load it nor warn
    // again.
    if (isNew) {
        const std::filesystem::path path = folder / file;
        const bool isMp3 = beginsLikeMp3(path);
        if (isMp3) entry->second.reset(load(path.c_str()));
        if (!entry->second) complain("cannot play " + path.string() + ": " + (isMp3 ? Mix_GetError() : "no MP3 there"));
    }
    return entry->second.get();
}

void SdlAudio::playMusic(const std::string& file) {
    post([this, file] {
        if (auto* track = fetch(tracks, file, Mix_LoadMUS)) Mix_PlayMusic(track, -1);
    });
}

void SdlAudio::stopMusic() {
    post(Mix_HaltMusic);
}

void SdlAudio::setMusicVolume(double volume) {
    post([volume] { Mix_VolumeMusic(mixerVolume(volume)); });
}

void SdlAudio::playEffect(const std::string& file, engine::EffectSettings settings) {
    post([this, file, settings] {
        auto* effect = fetch(effects, file, [](const char* path) { return Mix_LoadWAV(path); });
        // This is -1 when all channels are busy, and the new effect is then left out.
        const int channel = Mix_GroupAvailable(-1);
        if (!effect || channel < 0) return;
        Mix_VolumeChunk(effect, mixerVolume(settings.gain));
        // Panning only turns the far side down: 0 gives 255 and 255, while 0.5 gives 127 on the
        // left and 255 on the right.
        Mix_SetPanning(channel, 255 * std::min(1.0, 1 - settings.pan), 255 * std::min(1.0, 1 + settings.pan));
        Mix_PlayChannel(channel, effect, settings.looped ? -1 : 0);
    });
}

void SdlAudio::stopEffects() {
    post([this] {
        Mix_HaltChannel(-1);
        // The long ones, like the map's thunder, are megabytes each and not wanted again soon.
        std::erase_if(effects,
                      [](const auto& effect) { return effect.second && effect.second->alen > kLargestKeptEffect; });
    });
}

void SdlAudio::setEffectsVolume(double volume) {
    // Applies to all the channels and multiplies with each effect's own gain.
    post([volume] { Mix_Volume(-1, mixerVolume(volume)); });
}

}  // namespace host
