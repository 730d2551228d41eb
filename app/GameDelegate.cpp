#include "app/GameDelegate.h"

#include "app/state/Progress.h"
#include "engine/Stage.h"
#include "screens/HelloWorld.h"

namespace game {
namespace {

// True once in the life of a save.
bool isFirstRun(const char* guardKey) {
    Store& store = stage().device.store;
    if (store.readBool(guardKey)) return false;
    store.writeBool(guardKey, true);
    return true;
}

}  // namespace

void GameDelegate::requestSurfaceAttributes() {
    stage().surfaceAttributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameDelegate::launch() {
    if (!stage().view) stage().view = View{"My Game"};
    stage().showsFrameRate = false;
    stage().frameInterval = 1.0 / 60;

    if (isFirstRun(kLevelGuardKey)) write(Get_Level_No, Get_Level_No.start);
    restore(Get_Level_No);
    if (isFirstRun(kSeedGuardKey)) writeSeedTable();
    loadMirrors();

    stage().runFirstScene(HelloWorld::createScene());
    return true;
}

// The music plays on, and nothing needs saving: progress is recorded when it is made.
void GameDelegate::pause() {
    stage().stopFrameLoop();
}

void GameDelegate::resume() {
    stage().startFrameLoop();
}

}  // namespace game
