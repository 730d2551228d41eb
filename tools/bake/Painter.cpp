/*
 * Renders SVG passes onto Cairo surfaces, darkens the lit ones by the sheet's light and
 * reassembles finished pictures into a preview. A picture is painted on a canvas larger than its
 * box and trimmed at the end. The light is rendered at the first lit pass and kept in the painter,
 * at one pixel per sheet unit, so that later pictures can look it up by sheet position.
 */
#include "tools/bake/Painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

// Blurs and rough edges pull in pixels from beyond a picture's box, so it is rendered with this much to spare.
constexpr int kMargin = 16;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Context contextOf(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface blank(const Box& box) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height), cairo_surface_destroy};
}

void overlay(const Surface& onto, const Surface& layer, double offset) {
    const auto context = contextOf(onto);
    cairo_set_source_surface(context.get(), layer.get(), offset, offset);
    cairo_paint(context.get());
}

void render(const std::string& svg, const Box& box, const Surface& onto) {
    const auto context = contextOf(onto);
    // Maps sheet units to pixels, with the translation acting first: for a left edge of 100 and a
    // scale of 2, sheet x 300 lands on pixel 100.
    cairo_scale(context.get(), 1 / box.scaleX, 1 / box.scaleY);
    cairo_translate(context.get(), -box.left, -box.top);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // The viewport is the whole sheet rather than the box, so that the document keeps its sheet
    // coordinates.
    const RsvgRectangle sheet{0, 0, kSheetWidth, kSheetHeight};
    if (handle && rsvg_handle_render_document(handle.get(), context.get(), &sheet, &error)) return;
    // Loading and rendering both report through this one error, whichever of them failed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

uint32_t* pixelsOf(cairo_surface_t* surface) {
    // Cairo may hold back drawing, so it must be flushed before the pixels are accessed directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

Surface Painter::paint(const Picture& picture) {
    Box wide = picture.box;
    // The margin counts pixels, while left and top are sheet units: at a scale of 2 the edge moves
    // out by 32 units, which is 16 pixels.
    wide.left -= kMargin * wide.scaleX;
    wide.top -= kMargin * wide.scaleY;
    wide.width += 2 * kMargin;
    wide.height += 2 * kMargin;

    const Surface canvas = blank(wide);
    for (const Pass& pass : picture.passes) {
        if (!pass.lit) {
            render(pass.svg, wide, canvas);
            continue;
        }
        // A lit pass needs its own layer, because lighting the canvas would also darken the passes
        // already on it.
        const Surface layer = blank(wide);
        render(pass.svg, wide, layer);
        applyLight(layer.get(), wide, picture.lightStrength);
        overlay(canvas, layer, 0);
    }
    Surface trimmed = blank(picture.box);
    // Canvas pixel (16, 16) moves to (0, 0), and the margin falls outside the trimmed surface.
    overlay(trimmed, canvas, -kMargin);
    return trimmed;
}

// Multiplies the colours and leaves the alpha, so that a prop takes its place's light and keeps its outline.
void Painter::applyLight(cairo_surface_t* paint, const Box& box, double strength) {
    if (!light) {
        // Starts from white, so that places the light layer leaves transparent multiply by 1 and
        // change nothing.
        light = blank({});
        const auto context = contextOf(light);
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        cairo_paint(context.get());
        render(lightSvg, {}, light);
    }
    const uint32_t* lightPixels = pixelsOf(light.get());
    uint32_t* pixel = pixelsOf(paint);
    for (int y = 0; y < box.height; ++y) {
        // Samples at the pixel's centre. The margin can reach past the sheet, where the nearest
        // edge's light is used.
        const int row = std::clamp(int(box.top + (y + 0.5) * box.scaleY), 0, kSheetHeight - 1);
        for (int x = 0; x < box.width; ++x, ++pixel) {
            const int column = std::clamp(int(box.left + (x + 0.5) * box.scaleX), 0, kSheetWidth - 1);
            uint32_t lit = *pixel & 0xff000000;
            for (const int shift : {0, 8, 16}) {
                const double falling = (lightPixels[row * kSheetWidth + column] >> shift & 0xff) / 255.0;
                // At strength 0.5, a light of 128 gives a factor of about 0.75, so a colour of 200
                // becomes 150.
                lit |= uint32_t(std::lround((*pixel >> shift & 0xff) * std::lerp(1.0, falling, strength))) << shift;
            }
            *pixel = lit;
        }
    }
    // Cairo must be told that its pixels were changed directly before it draws from this surface
    // again.
    cairo_surface_mark_dirty(paint);
}

Surface composePreview(const std::vector<Picture>& pictures, const std::filesystem::path& folder) {
    Surface preview = blank({});
    // A new context's source is opaque black, so this gives the preview a black ground.
    cairo_paint(contextOf(preview).get());
    for (const Picture& picture : pictures) {
        if (!picture.shown) continue;
        // Reads the files back, so the pictures must have been saved before this is called.
        const Surface baked(cairo_image_surface_create_from_png((folder / picture.file).c_str()),
                            cairo_surface_destroy);
        const auto context = contextOf(preview);
        cairo_translate(context.get(), picture.box.left, picture.box.top);
        cairo_scale(context.get(), picture.box.scaleX, picture.box.scaleY);
        cairo_set_source_surface(context.get(), baked.get(), 0, 0);
        cairo_paint(context.get());
    }
    return preview;
}

}  // namespace bake
