/*
 * Locates the assets and brings the game up in a fixed order.
 */
#include "host/Glue.h"

namespace host {

std::filesystem::path assetFolder() {
    // Goes by the program's real location, not the working directory: build/bin/game leads to
    // build/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void startGame(engine::Stage& stage, const std::function<engine::View(const engine::SurfaceAttributes&)>& makeView) {
    gameNativeStart(nullptr, nullptr);
    stage.application->requestSurfaceAttributes();
    // The view has to be in place before the launch, as menus take their size from it.
    stage.view = makeView(stage.surfaceAttributes);
    if (!stage.application->launch()) throw std::runtime_error("the game could not be launched");
}

}  // namespace host
