#pragma once

#include "engine/Application.h"

namespace game {

// Launches the game, and stops its frames while it is in the background.
class GameDelegate : public engine::Application {
public:
    void requestSurfaceAttributes() override;
    bool launch() override;
    void pause() override;
    void resume() override;
};

}  // namespace game
