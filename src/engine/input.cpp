#include "engine/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Node*> topmostFirst(Scene& scene) {
    std::vector<Node*> nodes = scene.drawingOrder(false);
    std::ranges::reverse(nodes);
    return nodes;
}

} // namespace

void Input::fingerDown(Finger finger, Point at) {
    if (finger_)
        return;
    finger_ = finger;
    fingerAt_ = at;
    events_.push_back({TouchPhase::Began, at});
}

void Input::fingerMoved(Finger finger, Point to) {
    if (finger_ != finger)
        return;
    fingerAt_ = to;
    // Rubbing counts moves, so a fast mouse must give no more of them than a finger does.
    std::erase_if(events_, [](const Event& event) { return event.phase == TouchPhase::Moved; });
    events_.push_back({TouchPhase::Moved, to});
}

void Input::fingerUp(Finger finger) {
    if (finger_ == finger)
        cancelTouch();
}

void Input::cancelTouch() {
    if (std::exchange(finger_, std::nullopt))
        events_.push_back({TouchPhase::Ended, fingerAt_});
}

void Input::keyReleased() {
    events_.push_back({});
}

void Input::deliver(Size space, const std::function<Scene*()>& listening) {
    for (const auto& [phase, at] : std::exchange(events_, {})) {
        Scene* scene = listening();
        if (!scene)
            continue;
        if (!phase) {
            for (Node* node : topmostFirst(*scene))
                node->keyReleased();
            continue;
        }
        const Point world{at.x * space.width, at.y * space.height};
        if (phase == TouchPhase::Began)
            offerTouch(*scene, world);
        else if (phase == TouchPhase::Ended || at != deliveredAt_)
            for (Node* taker : takers_)
                taker->touchContinues(*phase, world);
        deliveredAt_ = at;
    }
}

void Input::offerTouch(Scene& scene, Point world) {
    takers_.clear();
    for (Node* node : topmostFirst(scene)) {
        const TouchClaim claim = node->touchBegins(world);
        if (claim != TouchClaim::Ignored)
            takers_.push_back(node);
        if (claim == TouchClaim::Swallowed)
            return;
    }
}

} // namespace engine
