#pragma once

#include "host/Console.h"
#include "host/Pointer.h"
#include "host/SaveFile.h"
#include "host/SdlAudio.h"
#include "host/SdlGraphics.h"

namespace host {

struct DesktopOptions {
    engine::Size size{1024, 768};
    std::filesystem::path save;
    bool fullscreen = false;
    bool verbose = false;
    bool vsync = true;
};

// The game in a window. Making one launches the game.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options);

    // Runs frames at the game's pace until the window is closed.
    void run();
    // One frame, without any wait: input, `seconds` of game time, drawing and saving.
    void frame(double seconds);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    engine::View openWindow(const DesktopOptions& options, const engine::SurfaceAttributes& surface);
    void handle(const SDL_Event& event);

    Video video;
    SaveFile save;
    Console console;
    SdlAudio audio;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    SdlGraphics graphics{SdlGraphics::Decoding::InBackground};
    engine::Stage stage;
    Pointer pointer{stage};
    bool closed = false;
};

}  // namespace host
