#pragma once

#include <filesystem>

#include "engine/Geometry.h"
#include "host/Sdl.h"

namespace host {

// An image's pixels on their way to the renderer. Many layers are screen-sized but mostly clear: their clear rows
// take no memory here, and their clear margins none in the renderer.
class Pixels {
public:
    Pixels(int width, int height);

    void setRow(int y, const SDL_Color* row);

    // The part that has anything to show, with one clear pixel all round so that scaled edges stay soft.
    SDL_Rect inked() const;
    bool isOpaque() const { return opaque; }
    // Fills an RGBA texture the size of the inked part.
    bool copyTo(SDL_Texture* texture) const;

private:
    struct Unmap {
        void operator()(SDL_Color* memory) const;
        size_t bytes;
    };

    SDL_Rect whole, ink{};
    std::unique_ptr<SDL_Color[], Unmap> colours;
    bool opaque = true;
};

// These throw engine::AssetError.
engine::Size readPngSize(const std::filesystem::path& file);
Pixels decodePng(const std::filesystem::path& file);

}  // namespace host
