#include "host/SdlGraphics.h"

#include <algorithm>
#include <future>

#include "host/Pixels.h"

namespace host {

using engine::Point;

struct SdlGraphics::Image : engine::Texture {
    std::future<Pixels> coming;                       // valid until the pixels are uploaded
    Owned<SDL_Texture, SDL_DestroyTexture> uploaded;  // none for an image that is clear all over
    SDL_Rect inked{};
    bool opaque = false;
};

SdlGraphics::SdlGraphics(Decoding mode) {
    TTF_Init();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (mode == Decoding::InBackground)
        decoders = std::make_unique<Worker>(std::clamp(std::thread::hardware_concurrency(), 2u, 6u));
}

SdlGraphics::~SdlGraphics() {
    fonts.clear();
    TTF_Quit();
}

void SdlGraphics::attach(Renderer target, engine::Size view) {
    sdl = std::move(target);
    viewHeight = view.height;
}

engine::TexturePtr SdlGraphics::loadImage(const std::filesystem::path& file) {
    const auto image = std::make_shared<Image>();
    image->name = file.filename();
    image->size = readPngSize(file);
    if (decoders) {
        const auto job = std::make_shared<std::packaged_task<Pixels()>>([file] { return decodePng(file); });
        image->coming = job->get_future();
        decoders->post([job] { (*job)(); });
        decoding.push_back(image);
    } else {
        image->coming = std::async(std::launch::deferred, decodePng, file);
    }
    return image;
}

engine::TexturePtr SdlGraphics::renderText(const std::string& text, const std::filesystem::path& fontFile, int size) {
    auto& font = fonts[{fontFile, size}];
    if (!font) font.reset(TTF_OpenFont(fontFile.c_str(), size));
    Surface lettering(font ? TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}) : nullptr);
    if (!lettering) throw engine::AssetError(fontFile, TTF_GetError());

    const auto image = std::make_shared<Image>();
    image->size = {double(lettering->w), double(lettering->h)};
    image->coming = std::async(std::launch::deferred, measurePixels, std::move(lettering));
    return image;
}

void SdlGraphics::upload(Image& image) {
    const Pixels pixels = image.coming.get();
    image.inked = pixels.inked;
    image.opaque = pixels.opaque;
    if (SDL_RectEmpty(&image.inked)) return;
    image.uploaded.reset(
        SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.inked.w, image.inked.h));
    const int pitch = pixels.surface->pitch;
    const char* corner = static_cast<const char*>(pixels.surface->pixels) + image.inked.y * pitch + image.inked.x * 4;
    if (!image.uploaded || SDL_UpdateTexture(image.uploaded.get(), nullptr, corner, pitch) != 0)
        throw engine::AssetError(image.name, SDL_GetError());
}

// Spreads the uploads of the next scene over the first half of its fade.
void SdlGraphics::uploadDecodedImages() {
    constexpr int kPixelsPerFrame = 1024 * 768;
    int budget = kPixelsPerFrame;
    decoding.remove_if([&](const std::weak_ptr<Image>& waiting) {
        const auto image = waiting.lock();
        if (!image || !image->coming.valid()) return true;
        if (budget <= 0 || image->coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        upload(*image);
        budget -= image->inked.w * image->inked.h;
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

    constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    bool solid = image.opaque;
    vertices.clear();
    for (const auto& [transform, tint] : stamps) {
        solid = solid && tint.alpha == 255;
        for (const SDL_FPoint corner : kCorners) {
            // Images and the window count y downwards; the engine counts it upwards.
            const Point place = transform.apply(Point(image.inked.x + corner.x * image.inked.w,
                                                      image.size.height - image.inked.y - corner.y * image.inked.h));
            vertices.push_back(
                {{float(place.x), float(viewHeight - place.y)}, {tint.red, tint.green, tint.blue, tint.alpha}, corner});
        }
    }
    const SDL_BlendMode plain = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(image.uploaded.get(), blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : plain);
    SDL_RenderGeometry(sdl.get(), image.uploaded.get(), vertices.data(), vertices.size(), nullptr, 0);
}

void SdlGraphics::darken(double amount) {
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, Uint8(std::lround(amount * 255)));
    SDL_RenderFillRect(sdl.get(), nullptr);
}

}  // namespace host
