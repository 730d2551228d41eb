#pragma once

#include <pugixml.hpp>

#include "tools/bake/Picture.h"

namespace bake {

// Replaces every <animate> and <animateTransform> below `root` with the value it has in `frame`.
void freezeAnimations(pugi::xml_node root, Frame frame);

}  // namespace bake
