#pragma once

#include "levels/common/Canvas.h"

namespace game {

// How a jigsaw opens: behind a cover, and deaf to touches.
class JigsawIntro {
public:
    explicit JigsawIntro(Canvas& canvas) : canvas(canvas) {}

    void addCover(double seconds);
    // A scroll that unrolls over the cover, says what to do, and rolls up again.
    void addCaption();
    void armTouchesAfter(double seconds);

private:
    void Set_Bg_Imag() { canvas.layer.listenForTouches(); }

    Canvas& canvas;
};

}  // namespace game
