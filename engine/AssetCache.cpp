/*
 * Loads files on demand and shares the results. A weak entry finds an asset for as long as
 * anything uses it, while a strong one holds it until the purge.
 */
#include "engine/AssetCache.h"

#include "engine/ParticleRecipe.h"

namespace engine {

template <class Asset, class Load>
std::shared_ptr<Asset> AssetCache::fetch(std::weak_ptr<Asset>& known, const std::string& file, Load load) {
    std::shared_ptr<Asset> asset = known.lock();
    if (!asset) known = asset = load(device.assets / file);
    // Stored again even when nothing was loaded: a purge may have dropped this reference while a
    // node kept the asset alive.
    kept[file] = asset;
    return asset;
}

TexturePtr AssetCache::image(const std::string& file) {
    return fetch(images[file], file, [this](const auto& path) { return device.graphics.loadImage(path); });
}

std::shared_ptr<const ParticleRecipe> AssetCache::particles(const std::string& file) {
    return fetch(recipes[file], file, [this](const auto& path) {
        return std::make_shared<const ParticleRecipe>(readParticleRecipe(path, *this));
    });
}

std::set<std::string> AssetCache::filesAskedFor() const {
    std::set<std::string> files;
    for (const auto& entry : images) files.insert(entry.first);
    for (const auto& entry : recipes) files.insert(entry.first);
    return files;
}

}  // namespace engine
