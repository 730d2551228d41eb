#pragma once

#include <typeinfo>

#include "engine/Sprite.h"
#include "engine/Timers.h"

namespace engine {

// The node that a screen is made of: it has timers, and takes the one touch once it listens.
class Layer : public Node {
public:
    // Builds the screen. False gives no scene.
    virtual bool setUp() = 0;
    // Runs when the scene starts running, which is after the frame that asked for it.
    virtual void entered() {}

    // True claims the touch; an unclaimed touch gets no move and no end.
    virtual bool touchBegan(Point touch) = 0;
    virtual void touchMoved(Point /*touch*/) {}
    virtual void touchEnded(Point touch) = 0;

    void listenForTouches() { listening = true; }
    bool isListening() const { return listening; }

    Timers timers;

private:
    void update(double seconds) override { timers.advance(seconds); }

    bool listening = false;
};

// The root of a screen: it holds one layer, and sees a touch through from press to release.
class Scene : public Node {
public:
    explicit Scene(std::unique_ptr<Layer> content);

    // The name of the layer's class.
    std::string name() const;

    void press(Point touch);
    void drag(Point touch);
    void release(Point touch);
    // The touch under way, if any, gets no more moves and no end.
    void forgetTouch();

    Layer& layer;

private:
    Menu* heldMenu = nullptr;
    ImageButton* heldButton = nullptr;
    bool layerHoldsTouch = false;
};
using ScenePtr = std::unique_ptr<Scene>;

// The layer of the screen class `Screen`, with its scene factory.
template <class Screen>
class LayerOf : public Layer {
public:
    // The set-up has run by the time this returns.
    static ScenePtr createScene() {
        std::unique_ptr<Layer> layer = std::make_unique<Screen>();
        return layer->setUp() ? std::make_unique<Scene>(std::move(layer)) : nullptr;
    }
};

}  // namespace engine
