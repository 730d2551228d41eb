// The game's side of starting, pausing and resuming: all that a host knows of it.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual void requestSurfaceAttributes() = 0;
    virtual bool launch() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace engine

// The game library defines this; it hands its Application to the stage. The arguments belong to the host.
extern "C" void gameNativeStart(void* environment, void* caller);
