#pragma once

#include <SDL_ttf.h>

#include <list>
#include <map>

#include "engine/Device.h"
#include "host/Sdl.h"
#include "host/Worker.h"

namespace host {

// Draws with an SDL renderer. A scene is set up inside a tap, so loading an image reads only its size; the pixels
// follow, and drawing waits for any that have not arrived.
class SdlGraphics : public engine::Graphics {
public:
    enum class Decoding { InBackground, WhenDrawn };

    explicit SdlGraphics(Decoding decoding);
    ~SdlGraphics() override;

    // Must be called before the first frame. `view` is in the renderer's own units.
    void attach(Renderer target, engine::Size view);
    SDL_Renderer* renderer() const { return sdl.get(); }
    void beginFrame();

    engine::TexturePtr loadImage(const std::filesystem::path& file) override;
    engine::TexturePtr renderText(const std::string& text, const std::filesystem::path& font, int size) override;
    void draw(engine::Texture& texture, std::span<const engine::Stamp> stamps, engine::Blend blend) override;
    void darken(double amount) override;

private:
    struct Image;
    using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

    void upload(Image& image);
    void uploadDecodedImages();

    Renderer sdl;
    // Backdrops' textures, kept for the next scene's: making a new one can take half a frame.
    std::vector<SdlTexture> spares;
    double viewHeight = 0;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts;
    std::list<std::weak_ptr<Image>> decoding;
    std::vector<SDL_Vertex> vertices;
    std::unique_ptr<Worker> decoders;
};

}  // namespace host
