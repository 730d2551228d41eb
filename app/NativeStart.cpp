/*
 * Logs the start and gives the stage the game's application object.
 */
#include "app/GameDelegate.h"
#include "engine/Stage.h"

void gameNativeStart(void* /*environment*/, void* /*caller*/) {
    engine::stage().device.log.system("main", __func__);
    engine::stage().application = std::make_unique<game::GameDelegate>();
}
