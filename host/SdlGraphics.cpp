/*
 * Turns image files and text into SDL textures and draws them as batches of triangles. loadImage
 * and renderText return an Image whose pixels are still to come through a future, filled by a
 * decoder thread or worked out when first asked for. upload makes the texture from them, called by
 * beginFrame for images already decoded and by draw for one that can wait no longer. Both need the
 * renderer, so attach comes first.
 */
#include "host/SdlGraphics.h"

#include <malloc.h>

#include <algorithm>
#include <future>

#include "host/Pixels.h"

namespace host {

using engine::Point;

namespace {

constexpr SDL_Rect kBackdrop{0, 0, 1024, 768};
// A spare takes 1024 * 768 * 4 bytes, or 3 MiB, so at most 6 MiB lies idle.
constexpr size_t kMostSpares = 2;

bool isBackdrop(const SDL_Rect& inked) {
    return SDL_RectEquals(&inked, &kBackdrop);
}

}  // namespace

// Holds a reference to the spares of its SdlGraphics, to which the destructor may return a
// texture, so no Image may outlive that object.
struct SdlGraphics::Image : engine::Texture {
    explicit Image(std::vector<SdlTexture>& spares) : spares(spares) {}
    ~Image() override {
        if (uploaded && isBackdrop(inked) && spares.size() < kMostSpares) spares.push_back(std::move(uploaded));
    }

    std::vector<SdlTexture>& spares;
    std::future<Pixels> coming;  // valid until the pixels are uploaded
    SdlTexture uploaded;         // none for an image that is clear all over
    SDL_Rect inked{};
    bool opaque = false;
};

SdlGraphics::SdlGraphics(Decoding mode) {
    // Left to itself malloc keeps the memory of freed pictures, and the game would grow to its largest scenes' sum.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    TTF_Init();
    // SDL reads this hint when a texture is made, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // hardware_concurrency is 0 when the number is unknown; the clamp turns that into 2, and 16
    // into 8.
    if (mode == Decoding::InBackground)
        decoders = std::make_unique<Worker>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
}

SdlGraphics::~SdlGraphics() {
    // Fonts must be closed while SDL_ttf is still running, which is too early for the member's own
    // destructor.
    fonts.clear();
    TTF_Quit();
}

void SdlGraphics::attach(Renderer target, engine::Size view) {
    sdl = std::move(target);
    viewHeight = view.height;
}

engine::TexturePtr SdlGraphics::loadImage(const std::filesystem::path& file) {
    const auto image = std::make_shared<Image>(spares);
    image->name = file.filename();
    // A missing file or bad header throws here, at the call; damage in the pixels comes out later,
    // in upload.
    image->size = readPngSize(file);
    if (decoders) {
        // std::function needs something it can copy and a packaged_task cannot be copied, hence
        // the shared pointer.
        const auto job = std::make_shared<std::packaged_task<Pixels()>>([file] { return decodePng(file); });
        image->coming = job->get_future();
        decoders->post([job] { (*job)(); });
        // The list holds weak pointers, so waiting here does not keep a discarded image alive.
        decoding.push_back(image);
    } else {
        image->coming = std::async(std::launch::deferred, decodePng, file);
    }
    return image;
}

engine::TexturePtr SdlGraphics::renderText(const std::string& text, const std::filesystem::path& fontFile, int size) {
    auto& font = fonts[{fontFile, size}];
    if (!font) font.reset(TTF_OpenFont(fontFile.c_str(), size));
    // The letters are white so that a stamp's tint gives them their colour.
    Surface lettering(font ? TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}) : nullptr);
    if (lettering) lettering.reset(SDL_ConvertSurfaceFormat(lettering.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!lettering) throw engine::AssetError(fontFile, TTF_GetError());

    const auto image = std::make_shared<Image>(spares);
    image->size = {double(lettering->w), double(lettering->h)};
    image->coming = std::async(std::launch::deferred, [surface = std::move(lettering)] {
        Pixels pixels(surface->w, surface->h);
        // The pitch is in bytes and a pixel takes four: with a pitch of 400, row 2 starts 2 * 400
        // / 4 = 200 pixels in.
        for (int y = 0; y < surface->h; ++y)
            pixels.setRow(y, static_cast<SDL_Color*>(surface->pixels) + y * surface->pitch / 4);
        return pixels;
    });
    return image;
}

void SdlGraphics::upload(Image& image) {
    // get waits if it must, rethrows a decoding error and leaves coming invalid, which is how the
    // other methods know that this image has had its turn.
    const Pixels pixels = image.coming.get();
    image.inked = pixels.inked();
    image.opaque = pixels.isOpaque();
    if (SDL_RectEmpty(&image.inked)) return;
    // A spare still shows its old picture, but copyTo fills the whole texture.
    if (isBackdrop(image.inked) && !spares.empty()) {
        image.uploaded = std::move(spares.back());
        spares.pop_back();
    } else {
        image.uploaded.reset(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               image.inked.w, image.inked.h));
    }
    if (!image.uploaded || !pixels.copyTo(image.uploaded.get())) throw engine::AssetError(image.name, SDL_GetError());
}

// Spreads the uploads of the next scene over the first half of its fade.
void SdlGraphics::uploadDecodedImages() {
    using Clock = std::chrono::steady_clock;
    const auto enough = Clock::now() + std::chrono::milliseconds(2);
    decoding.remove_if([&](const std::weak_ptr<Image>& waiting) {
        const auto image = waiting.lock();
        // The image is gone, or draw has already uploaded it.
        if (!image || !image->coming.valid()) return true;
        // The clock is checked before an upload, not during it, so the last one may run past the
        // two milliseconds. Whatever is late or not decoded stays for the next frame.
        if (Clock::now() > enough || image->coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        upload(*image);
        return true;
    });
}

void SdlGraphics::beginFrame() {
    uploadDecodedImages();
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl.get());
}

void SdlGraphics::draw(engine::Texture& texture, std::span<const engine::Stamp> stamps, engine::Blend blend) {
    auto& image = static_cast<Image&>(texture);
    if (image.coming.valid()) upload(image);
    if (!image.uploaded || stamps.empty()) return;

    // Two triangles that share a diagonal. The same corners serve as texture coordinates.
    constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    bool solid = image.opaque;
    vertices.clear();
    for (const auto& [transform, tint] : stamps) {
        solid = solid && tint.alpha == 255;
        // Offsets by inked put a trimmed image where the full one would be. With a height of 100,
        // inked.y 10 and inked.h 30, the top edge is at 100 - 10 = 90 and the bottom at 60,
        // counted upwards.
        for (const SDL_FPoint corner : kCorners) {
            // Images and the window count y downwards; the engine counts it upwards.
            const Point place = transform.apply(Point(image.inked.x + corner.x * image.inked.w,
                                                      image.size.height - image.inked.y - corner.y * image.inked.h));
            vertices.push_back(
                {{float(place.x), float(viewHeight - place.y)}, {tint.red, tint.green, tint.blue, tint.alpha}, corner});
        }
    }
    // All stamps go out in one call with one blend mode, so a single translucent stamp turns
    // blending on for the rest.
    const SDL_BlendMode plain = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(image.uploaded.get(), blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : plain);
    SDL_RenderGeometry(sdl.get(), image.uploaded.get(), vertices.data(), vertices.size(), nullptr, 0);
}

void SdlGraphics::darken(double amount) {
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
    // The amount must lie between 0 and 1, the range that fits a Uint8: 0.5 gives 127.5, rounded
    // to 128.
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, Uint8(std::lround(amount * 255)));
    SDL_RenderFillRect(sdl.get(), nullptr);
}

}  // namespace host
