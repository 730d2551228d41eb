// The order in which a device calls the game, whatever the device.
#pragma once

#include "engine/Stage.h"

namespace host {

// build/assets, beside the folder of the running program.
std::filesystem::path assetFolder();

// Starts the library, asks it what surface it wants, has the view made and launches the game.
void startGame(engine::Stage& stage, const std::function<engine::View(const engine::SurfaceAttributes&)>& makeView);

}  // namespace host
