// What the engine needs of the device it runs on. The host implements these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/Geometry.h"

namespace engine {

// A missing or broken image, font or particle file. The game cannot go on without it.
struct AssetError : std::runtime_error {
    AssetError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error("cannot load " + file.string() + ": " + reason) {}
};

struct Colour {
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

enum class Blend { Plain, Additive };

// An image on the device. Its size is known at once, even if its pixels are still on their way.
struct Texture {
    virtual ~Texture() = default;

    std::string name;
    Size size;
};
using TexturePtr = std::shared_ptr<Texture>;

// One copy of a texture on the screen: `transform` takes the image's pixels, from its lower-left corner, to the view.
struct Stamp {
    Transform transform;
    Colour tint;
};

struct Graphics {
    virtual ~Graphics() = default;
    virtual TexturePtr loadImage(const std::filesystem::path& file) = 0;
    virtual TexturePtr renderText(const std::string& text, const std::filesystem::path& font, int size) = 0;
    virtual void draw(Texture& texture, std::span<const Stamp> stamps, Blend blend) = 0;
    // Dims everything drawn so far: 0 leaves it, 1 makes it black.
    virtual void darken(double amount) = 0;
};

struct EffectSettings {
    bool looped = false;
    double pitch = 1, pan = 0, gain = 1;
};

struct Audio {
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& file) = 0;  // looped
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void playEffect(const std::string& file, EffectSettings settings) = 0;
    virtual void stopEffects() = 0;
    virtual void setEffectsVolume(double volume) = 0;
};

// Persistent values. A missing key reads 0 or false.
struct Store {
    virtual ~Store() = default;
    virtual int readInt(const std::string& key) const = 0;
    virtual void writeInt(const std::string& key, int value) = 0;
    virtual void flush() = 0;

    bool readBool(const std::string& key) const { return readInt(key) != 0; }
    void writeBool(const std::string& key, bool value) { writeInt(key, value); }
};

struct Ads {
    virtual ~Ads() = default;
    virtual void showBanner(int position) = 0;
    virtual void hideBanner(int position) = 0;
    virtual void showFullScreen() = 0;
};

struct Log {
    virtual ~Log() = default;
    virtual void debug(const std::string& line) = 0;
    // A debug line for the operating system's own log.
    virtual void system(const std::string& tag, const std::string& line) = 0;
    virtual void sceneRequested(const std::string& name, double fadeSeconds) = 0;
};

struct Device {
    Graphics& graphics;
    Audio& audio;
    Store& store;
    Ads& ads;
    Log& log;
    std::filesystem::path assets;
};

}  // namespace engine
