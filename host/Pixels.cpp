#include "host/Pixels.h"

#include <png.h>

#include <algorithm>

#include "engine/Device.h"

namespace host {
namespace {

constexpr uint32_t kLargestSide = 4096;

// A PNG file whose header has been read. Used this way libpng hands its complaints back instead of printing them.
struct PngFile : png_image {
    explicit PngFile(const std::filesystem::path& file) : png_image{} {
        version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(this, file.c_str())) throw engine::AssetError(file, message);
        if (std::max(width, height) <= kLargestSide) return;
        png_image_free(this);
        throw engine::AssetError(file, "the image is too large");
    }
    ~PngFile() { png_image_free(this); }
};

}  // namespace

engine::Size readPngSize(const std::filesystem::path& file) {
    const PngFile png(file);
    return {double(png.width), double(png.height)};
}

Pixels decodePng(const std::filesystem::path& file) {
    PngFile png(file);
    png.format = PNG_FORMAT_RGBA;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, png.width, png.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::bad_alloc();
    if (!png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, nullptr))
        throw engine::AssetError(file, png.message);
    return measurePixels(std::move(surface));
}

Pixels measurePixels(Surface surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw std::bad_alloc();

    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const SDL_Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        int first = 0, last = surface->w - 1;
        while (first <= last && row[first].a == 0) ++first;
        while (first <= last && row[last].a == 0) --last;
        opaque = opaque && std::all_of(row, row + surface->w, [](SDL_Color pixel) { return pixel.a == 255; });
        if (first > last) continue;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    SDL_Rect inked{};
    if (right >= 0) {
        // One clear pixel is kept all round, so that scaled edges stay soft.
        const SDL_Rect padded{left - 1, top - 1, right - left + 3, bottom - top + 3};
        SDL_IntersectRect(&padded, &surface->clip_rect, &inked);
    }
    return {std::move(surface), inked, opaque};
}

}  // namespace host
