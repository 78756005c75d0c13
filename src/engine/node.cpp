#include "engine/node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Node::Node() : serial_(nextSerial()) {}

void Node::setLook(const Look& look) {
    setZ(look.z);
    setAnchor(look.anchor);
    setScale(look.scale);
    setRotation(look.rotation);
    setOpacity(look.opacity);
    setVisible(!look.hidden);
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_)
        parent_->childrenSorted_ = false;
}

Transform Node::toParent() const {
    const Size own = size();
    return Transform::placing(position_, rotation_, scale_, {anchor_.x * own.width, anchor_.y * own.height});
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::adopt(std::shared_ptr<Node> child) {
    child->parent_ = this;
    child->arrival_ = nextSerial();
    childrenSorted_ = false;
    children_.emplace_back(std::move(child))->added();
}

// Actions are only marked here and erased before the next step, since the caller may be one of them.
void Node::stopActions() {
    ++stopCount_;
    for (Running& running : actions_)
        running.over = true;
}

void Node::finishActions() {
    constexpr double kLongerThanAny = 1e6;
    for (Running& running : actions_) {
        if (running.over || running.action.endless())
            continue;
        running.over = true;
        running.action.advance(*this, kLongerThanAny);
    }
}

bool Node::busy() const {
    return std::ranges::any_of(actions_, [](const Running& each) { return !each.over && !each.action.endless(); });
}

void Node::advanceTree(double seconds) {
    // The turns are listed first, so that an action which a callback starts waits for the next step.
    std::vector<Turn> turns;
    prepareStep(seconds, turns);
    const auto take = [](const Turn& turn, double share) {
        if (!turn.running->over && turn.running->action.advance(*turn.node, share))
            turn.running->over = true;
    };
    // New actions all begin before any moves on, so that two moves which start together start from one place.
    for (const Turn& turn : turns)
        if (!std::exchange(turn.running->begun, true))
            take(turn, 0);
    for (const Turn& turn : turns)
        take(turn, seconds);
}

void Node::prepareStep(double seconds, std::vector<Turn>& turns) {
    advance(seconds);
    for (auto running = actions_.begin(); running != actions_.end();) {
        if (running->over)
            running = actions_.erase(running);
        else
            turns.push_back({this, &*running++});
    }
    for (auto child = children_.begin(); child != children_.end();) {
        if ((*child)->retired_) {
            retiredChildren_.push_back(std::move(*child));
            child = children_.erase(child);
        } else {
            (*child++)->prepareStep(seconds, turns);
        }
    }
}

std::vector<Node*> Node::drawingOrder(bool withHidden) {
    std::vector<Node*> order;
    listLifted(order, withHidden);
    return order;
}

void Node::listLifted(std::vector<Node*>& order, bool withHidden) {
    std::vector<Node*> lifted;
    listInPlace(order, lifted, withHidden);
    std::ranges::stable_sort(lifted, {}, &Node::globalOrder_);
    for (Node* node : lifted)
        node->listLifted(order, withHidden);
}

void Node::listInPlace(std::vector<Node*>& order, std::vector<Node*>& lifted, bool withHidden) {
    if (!childrenSorted_)
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
    childrenSorted_ = true;

    order.push_back(this);
    for (const auto& child : children_) {
        if (!child->visible_ && !withHidden)
            continue;
        if (child->globalOrder_ > 0)
            lifted.push_back(child.get());
        else
            child->listInPlace(order, lifted, withHidden);
    }
}

} // namespace engine
