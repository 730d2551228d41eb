#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/Device.h"

namespace engine {

struct Emitter;
using ParticleRecipe = std::vector<Emitter>;

// Loads each image and particle file once.
class AssetCache {
public:
    explicit AssetCache(const Device& device) : device(device) {}

    TexturePtr image(const std::string& file);
    std::shared_ptr<const ParticleRecipe> particles(const std::string& file);
    // Lets go of everything. What a node still uses lives on with that node, and is shared rather than loaded twice.
    void purge() { kept.clear(); }
    // Every file that has been asked for, kept or not.
    std::set<std::string> filesAskedFor() const;

private:
    template <class Asset, class Load>
    std::shared_ptr<Asset> fetch(std::weak_ptr<Asset>& known, const std::string& file, Load load);

    const Device& device;
    std::map<std::string, std::weak_ptr<Texture>> images;
    std::map<std::string, std::weak_ptr<const ParticleRecipe>> recipes;
    std::map<std::string, std::shared_ptr<const void>> kept;
};

}  // namespace engine
