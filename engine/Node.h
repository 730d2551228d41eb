#pragma once

#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Device.h"

namespace engine {

// An element of the scene graph. A node owns its children and the actions it runs.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Makes a child, drawn over the children of the same z-order that are already there.
    template <class Child, class... Arguments>
    Child* add(int z, Arguments&&... arguments) {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    void adopt(std::unique_ptr<Node> child, int z);
    void removeChildren() { children.clear(); }
    int z() const { return zOrder; }
    void setZ(int z);

    void show() { visible = true; }
    void hide() { visible = false; }
    // False if the node or any of its ancestors is hidden.
    bool isShown() const { return visible && (!parent || parent->isShown()); }

    // In the parent's coordinates.
    Box box() const { return toParent().boxAround(size); }
    Box boxOnScreen() const { return toScreen().boxAround(size); }
    Point positionOnScreen() const { return toScreen().apply(pivot); }

    void run(Action action) { actions.push_back({std::move(action), {}, 0}); }
    void stopActions() { actions.clear(); }
    size_t runningActions() const { return actions.size(); }

    // Lets time pass for this node and all below it.
    void advance(double seconds);
    void draw(Graphics& graphics, const Transform& parentToScreen) const;
    // Visits this node and all below it, hidden or not, in drawing order.
    void visit(const std::function<void(Node&)>& visitor);

    Point position;
    Scale scale;
    Rotation rotation;
    int opacity = 255;
    bool visible = true;

protected:
    virtual void update(double /*seconds*/) {}
    virtual void paint(Graphics&, const Transform& /*parentToScreen*/) const {}

    Transform toParent() const { return Transform::placing(pivot, position, scale, rotation); }

    Size size;
    // The point that `position` places, from the lower-left corner. Children are placed from that corner.
    Point pivot;

private:
    struct RunningAction {
        Action action;
        Action::Step step;
        double elapsed;
    };

    Transform toScreen() const { return parent ? parent->toScreen() * toParent() : toParent(); }
    void stepActions(double seconds);

    Node* parent = nullptr;
    int zOrder = 0;
    std::vector<std::unique_ptr<Node>> children;  // in drawing order
    std::vector<RunningAction> actions;
};

}  // namespace engine
