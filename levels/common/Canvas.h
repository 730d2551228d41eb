// Scenes are laid out on a canvas of 1024 x 768 design units, origin at the lower left, stretched over the view.
#pragma once

#include "engine/ParticleEffect.h"
#include "engine/Stage.h"

namespace game {

using namespace engine;

// A design point. It stands wherever the engine wants a point of the view.
struct Spot {
    operator Point() const;

    double x, y;
};

constexpr Size kDesignSize{1024, 768};
constexpr Spot kCentre{512, 384};

// A multiple of the screen scale: things keep their share of the view on every screen.
Scale scaled(double x, double y);
Scale scaled(double both);
// The same number of pixels on every screen.
Scale absolute(double both);

// A scale in a layout: a bare number, or a pair, is a multiple of the screen scale.
struct Zoom {
    Zoom(double both) : scale(scaled(both)) {}
    Zoom(double x, double y) : scale(scaled(x, y)) {}
    Zoom(Scale exact) : scale(exact) {}

    Scale scale;
};

struct Placement {
    Spot at = kCentre;
    Zoom scale = 1;
    int z = 0;
    int opacity = 255;
    bool visible = true;
};

// Adds things to a scene's layer.
class Canvas {
public:
    explicit Canvas(Layer& layer) : layer(layer) {}

    Sprite* sprite(const std::string& image, const Placement& placement);
    Sprite* backdrop(const std::string& image) { return sprite(image, {}); }
    ParticleEffect* particles(const std::string& file, const Placement& placement);

    Layer& layer;
};

// Starts a set-up from nothing, and lets go of the pictures that only earlier scenes needed.
void purgeScene(Layer& layer);

}  // namespace game
