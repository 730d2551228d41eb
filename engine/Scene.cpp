/*
 * Sees one touch through from press to release. A press gives it to a menu button or, failing
 * that, to a listening layer, never to both; later moves and the release go to whichever holds it.
 */
#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

Scene::Scene(std::unique_ptr<Layer> content) : layer(*content) {
    adopt(std::move(content), 0);
}

std::string Scene::name() const {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    // Keeps what follows the last colon, so game::Title gives Title. Without a colon, rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string qualified = readable.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

void Scene::press(Point touch) {
    forgetTouch();
    visit([&](Node& node) {
        auto* menu = dynamic_cast<Menu*>(&node);
        if (auto* button = menu ? menu->buttonAt(touch) : nullptr) heldMenu = menu, heldButton = button;
    });
    if (heldButton) {
        heldButton->showPressed(true);
    } else if (layer.isListening()) {
        // The handler may ask for another scene, which makes this one forget the touch whatever it answers.
        layerHoldsTouch = true;
        if (!layer.touchBegan(touch)) layerHoldsTouch = false;
    }
}

void Scene::drag(Point touch) {
    if (heldButton) heldButton->showPressed(heldMenu->buttonAt(touch) == heldButton);
    if (layerHoldsTouch) layer.touchMoved(touch);
}

void Scene::release(Point touch) {
    // The job may ask for another scene, which forgets this touch at once. The lines below then
    // find nothing held.
    if (heldButton && heldMenu->buttonAt(touch) == heldButton) heldButton->onTap();
    if (layerHoldsTouch) layer.touchEnded(touch);
    forgetTouch();
}

void Scene::forgetTouch() {
    if (heldButton) heldButton->showPressed(false);
    heldButton = nullptr;
    layerHoldsTouch = false;
}

}  // namespace engine
