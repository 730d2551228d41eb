#pragma once

#include "tools/bake/Painter.h"

namespace bake {

// Writes a PNG that is quick to load rather than small. Throws std::runtime_error if it cannot.
void savePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace bake
