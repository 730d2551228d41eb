#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int kSheetWidth = 1024;
constexpr int kSheetHeight = 768;

// One image of a frame animation; a still picture is frame 0 of 1.
struct Frame {
    int index = 0;
    int count = 1;
};

// A self-contained SVG document that holds some consecutive parts of a picture.
struct Pass {
    std::string svg;
    bool lit;
};

// Where a picture lies on its sheet, and how many pixels it has.
struct Box {
    double left = 0, top = 0;
    int width = kSheetWidth, height = kSheetHeight;
    double scaleX = 1, scaleY = 1;  // sheet units per pixel
};

struct Picture {
    std::string file;
    Box box;
    double lightStrength;
    bool shown;  // false for other states and later frames, which the preview leaves out
    std::vector<Pass> passes;
};

}  // namespace bake
