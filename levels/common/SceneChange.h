// The next scene is set up inside these calls: it cuts off effects played before them if it starts a track, and
// does not see progress recorded after them.
#pragma once

#include "engine/Stage.h"

namespace game {

template <class Next>
void fadeTo(double seconds) {
    engine::stage().replaceScene(Next::createScene(), seconds);
}

template <class Next>
void cutTo() {
    fadeTo<Next>(0);
}

constexpr int kBannerPosition = 1;

inline void showBanner() {
    engine::stage().device.ads.showBanner(kBannerPosition);
}

inline void hideBanner() {
    engine::stage().device.ads.hideBanner(kBannerPosition);
}

inline void showFullScreenAd() {
    engine::stage().device.ads.showFullScreen();
}

}  // namespace game
