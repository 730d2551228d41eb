#include "tools/bake/Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace bake {
namespace {

// Cairo keeps its colours multiplied by their alpha; PNG does not.
std::vector<png_byte> straightRgba(std::span<const uint32_t> pixels) {
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha ? ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha : 0);
        bytes.push_back(alpha);
    }
    return bytes;
}

bool writePng(FILE* file, int width, int height, const std::vector<png_byte>& rgba, bool packed) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, packed ? 6 : 0);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, 0, 0);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rgba[y * width * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void savePng(const Surface& surface, const std::filesystem::path& file) {
    const int width = cairo_image_surface_get_width(surface.get()),
              height = cairo_image_surface_get_height(surface.get());
    const std::span<const uint32_t> pixels(pixelsOf(surface.get()), width * height);
    // Unpacking a painted screen takes two frames and saves only half its size, so only little ink is packed.
    constexpr long kMostInkWorthPacking = 100000;
    const bool packed =
        std::ranges::count_if(pixels, [](uint32_t pixel) { return pixel != 0; }) <= kMostInkWorthPacking;

    // An interrupted bake must not leave half a picture under the real name.
    const std::string partial = file.string() + ".partial";
    FILE* out = std::fopen(partial.c_str(), "wb");
    const bool written = out && writePng(out, width, height, straightRgba(pixels), packed);
    if (!out || std::fclose(out) != 0 || !written) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

}  // namespace bake
