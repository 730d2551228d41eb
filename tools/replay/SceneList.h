#pragma once

#include "engine/Scene.h"

namespace replay {

struct SceneEntry {
    std::string name;
    engine::ScenePtr (*createScene)();
};

// Every screen of the game, in the order of play.
const std::vector<SceneEntry>& allScenes();

}  // namespace replay
