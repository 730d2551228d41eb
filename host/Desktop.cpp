#include "host/Desktop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "host/Glue.h"

namespace host {
namespace {

constexpr char kGameName[] = "Vandor Quellin";
// After a stall (a suspended laptop, a dragged window) the game goes on from where it was.
constexpr double kLongestStep = 0.1;

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Desktop::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlFailure("no display");
}

Desktop::Desktop(const DesktopOptions& options)
    : save(options.save),
      console(options.verbose),
      audio(assetFolder()),
      stage({graphics, audio, save, console, console, assetFolder()}) {
    startGame(stage, [&](const engine::SurfaceAttributes& surface) { return openWindow(options, surface); });
}

engine::View Desktop::openWindow(const DesktopOptions& options, const engine::SurfaceAttributes& surface) {
    // Nothing is drawn with depth or stencil, and alpha would let the desktop shine through; colour is what counts.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = options.size;
    const Uint32 mode = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window.reset(SDL_CreateWindow(kGameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | mode));
    if (!window) throw sdlFailure("cannot open a window");
    // SDL takes an accelerated renderer wherever there is one.
    Renderer renderer(SDL_CreateRenderer(window.get(), -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) throw sdlFailure("cannot draw in the window");
    SDL_RenderSetLogicalSize(renderer.get(), width, height);
    graphics.attach(std::move(renderer), options.size);
    return {kGameName, options.size};
}

void Desktop::handle(const SDL_Event& event) {
    pointer.handle(event);
    if (event.type == SDL_QUIT) closed = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: stage.application->pause(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: stage.application->resume(); break;
    }
}

void Desktop::frame(double seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    pointer.deliverMove();
    stage.advance(seconds);
    graphics.beginFrame();
    stage.draw();
    // Whatever the player has seen happen is already saved.
    save.commit();
    SDL_RenderPresent(graphics.renderer());
    audio.endFrame();
}

void Desktop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(stage.frameInterval));

    auto last = Clock::now() - interval, due = Clock::now();
    while (!closed) {
        if (SDL_Event event; !stage.isLooping()) {
            if (SDL_WaitEvent(&event)) handle(event);
            last = Clock::now() - interval;
            continue;
        }
        const auto now = Clock::now();
        frame(std::min(kLongestStep, Seconds(now - std::exchange(last, now)).count()));
        due = std::max(due + interval, Clock::now() - interval);
        std::this_thread::sleep_until(due);
    }
    save.commit();
}

}  // namespace host
