/*
 * Converts design units to view units and adds nodes to a layer with the result. Spots and plain
 * scales go through the same ratio of view to design size, taken per axis, so a layout stretches
 * as one; absolute() bypasses it.
 */
#include "levels/common/Canvas.h"

namespace game {
namespace {

template <class Kind>
Kind* addPlaced(Layer& layer, const std::string& file, const Placement& placement) {
    Kind* node = layer.add<Kind>(placement.z, file);
    node->position = placement.at;
    node->scale = placement.scale.scale;
    node->opacity = placement.opacity;
    node->visible = placement.visible;
    return node;
}

}  // namespace

// On a view of 2048 x 1152 the ratios are 2 and 1.5, so {512, 384} becomes (1024, 576).
Spot::operator Point() const {
    const Scale screen = scaled(1);
    return Point(x * screen.x, y * screen.y);
}

Scale scaled(double x, double y) {
    const Size view = stage().visibleSize();
    return Scale(x * view.width / kDesignSize.width, y * view.height / kDesignSize.height);
}

Scale scaled(double both) {
    return scaled(both, both);
}

Scale absolute(double both) {
    return Scale(both, both);
}

Sprite* Canvas::sprite(const std::string& image, const Placement& placement) {
    return addPlaced<Sprite>(layer, image, placement);
}

ParticleEffect* Canvas::particles(const std::string& file, const Placement& placement) {
    return addPlaced<ParticleEffect>(layer, file, placement);
}

void purgeScene(Layer& layer) {
    layer.removeChildren();
    stage().assets.purge();
    layer.timers.stopAll();
}

}  // namespace game
