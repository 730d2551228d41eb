/*
 * Keeps the scene tree in drawing order, lets time pass through it and draws it. On each advance a
 * node steps its own actions, then its children, then calls update, which therefore sees the
 * movement of the same frame. Drawing and visiting go through children below zero, the node
 * itself, then the rest.
 */
#include "engine/Node.h"

#include <algorithm>

namespace engine {

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent = this;
    child->zOrder = z;
    // Goes after its equals in z. The loops in draw and visit rely on this sorting to split the
    // children at zero.
    children.insert(std::ranges::upper_bound(children, z, {}, &Node::zOrder), std::move(child));
}

void Node::setZ(int z) {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out first, as erasing the slot would otherwise destroy this node. The
    // node must have a parent.
    auto self = std::move(*place);
    parent->children.erase(place);
    parent->adopt(std::move(self), z);
}

void Node::advance(double seconds) {
    if (!actions.empty()) stepActions(seconds);
    for (const auto& child : children) child->advance(seconds);
    update(seconds);
}

void Node::stepActions(double seconds) {
    // Actions started together all see the node as it was before any of them changed it.
    for (auto& running : actions)
        if (!running.step) running.step = running.action.begin(*this);
    for (auto& running : actions) {
        running.elapsed += seconds;
        // Set to the exact duration, so that the last step receives it and the equality test below
        // finds the finished action.
        if (running.elapsed >= running.action.duration - kTimeSlack) running.elapsed = running.action.duration;
        running.step(running.elapsed);
    }
    std::erase_if(actions, [](const auto& running) { return running.elapsed == running.action.duration; });
}

void Node::draw(Graphics& graphics, const Transform& parentToScreen) const {
    if (!visible) return;
    if (children.empty()) return paint(graphics, parentToScreen);

    const Transform ownToScreen = parentToScreen * toParent();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->draw(graphics, ownToScreen);
    paint(graphics, parentToScreen);
    for (; child != children.end(); ++child) (*child)->draw(graphics, ownToScreen);
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(visitor);
    visitor(*this);
    for (; child != children.end(); ++child) (*child)->visit(visitor);
}

}  // namespace engine
