/*
 * Runs the game without a window, serving as the stage's audio, store, ads and log itself and
 * passing most calls on as lines of text. Launching comes first, then frames of a fixed length,
 * however much real time passes. Saves are committed after the launch and after each frame.
 */
#include "host/Headless.h"

#include <sstream>

#include "host/Glue.h"

namespace host {

Headless::Headless(engine::Size size, const std::filesystem::path& saveFile, const std::filesystem::path& assets,
                   Reporter reporter)
    : view{"headless", size},
      report(std::move(reporter)),
      save(saveFile),
      stage({graphics, *this, *this, *this, *this, assets}) {}

void Headless::launchGame() {
    startGame(stage, [this](const engine::SurfaceAttributes&) { return view; });
    save.commit();
}

void Headless::frame() {
    stage.advance(kFrameSeconds);
    save.commit();
}

SDL_Surface& Headless::draw() {
    // The canvas is made on the first call and reused, so a later call draws over the surface
    // returned earlier.
    if (!canvas) {
        canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, view.size.width, view.size.height, 32, SDL_PIXELFORMAT_RGBA32));
        graphics.attach(Renderer(canvas ? SDL_CreateSoftwareRenderer(canvas.get()) : nullptr), view.size);
    }
    if (!graphics.renderer()) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    graphics.beginFrame();
    stage.draw();
    // SDL may hold drawing back in a batch; flushing puts it into the canvas before the caller
    // reads the pixels.
    SDL_RenderFlush(graphics.renderer());
    return *canvas;
}

void Headless::playEffect(const std::string& file, engine::EffectSettings settings) {
    report((settings.looped ? "effect-loop " : "effect ") + file);
}

void Headless::flush() {
    report("flush");
    save.flush();
}

void Headless::sceneRequested(const std::string& name, double fadeSeconds) {
    std::ostringstream line;
    line << "replace " << name << ' ' << fadeSeconds;
    report(line.str());
}

}  // namespace host
