#pragma once

#include <filesystem>

#include "engine/Geometry.h"
#include "host/Sdl.h"

namespace host {

// An image's pixels without their clear margins: many layers are screen-sized but mostly empty.
struct Pixels {
    Surface surface;      // the whole image, RGBA
    SDL_Rect inked{};     // the part that has anything to show
    bool opaque = false;  // whether that part needs no blending
};

// These throw engine::AssetError.
engine::Size readPngSize(const std::filesystem::path& file);
Pixels decodePng(const std::filesystem::path& file);

Pixels measurePixels(Surface surface);

}  // namespace host
