#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "tools/bake/Picture.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Row after row, as 0xAARRGGBB with the colours multiplied by the alpha.
uint32_t* pixelsOf(cairo_surface_t* surface);

// Renders the pictures of one sheet in that sheet's light.
class Painter {
public:
    explicit Painter(std::string lightSvg) : lightSvg(std::move(lightSvg)) {}

    Surface paint(const Picture& picture);

private:
    void applyLight(cairo_surface_t* paint, const Box& box, double strength);

    std::string lightSvg;
    Surface light{nullptr, cairo_surface_destroy};
};

// Lays the baked pictures in `folder` back where they stand on their sheet.
Surface composePreview(const std::vector<Picture>& pictures, const std::filesystem::path& folder);

}  // namespace bake
