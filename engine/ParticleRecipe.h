#pragma once

#include <limits>
#include <vector>

#include "engine/AssetCache.h"

namespace engine {

// Each particle draws its own value from the range.
struct Range {
    double low = 0, high = 0;
};

// One kind of particle in an effect. assets/particles/README.md explains every field.
struct Emitter {
    TexturePtr texture;
    Blend blend = Blend::Plain;
    double rate = 0, burst = 0;
    double duration = std::numeric_limits<double>::infinity();
    bool prewarm = false;
    Range life{1, 1};
    Range spreadX, spreadY, radius;
    Range direction, speed;
    Range gravityX, gravityY;
    Range sway, swayPeriod{2, 2};
    Range size{16, 16}, growth{1, 1};
    Range angle, spin;
    std::vector<Colour> colours{Colour{}};
};

// Throws AssetError if the property list is missing or makes no sense.
ParticleRecipe readParticleRecipe(const std::filesystem::path& file, AssetCache& assets);

}  // namespace engine
