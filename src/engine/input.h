#pragma once

#include "engine/layer.h"

namespace engine {

/// Collects what fingers and keys do between two steps. One finger counts at a time: the first that came down.
class Input {
public:
    using Finger = std::int64_t;

    // Points are in fractions of the window, from its bottom left.
    void fingerDown(Finger finger, Point at);
    void fingerMoved(Finger finger, Point to);
    void fingerUp(Finger finger);
    /// The touch was cancelled or has lost the window: it ends as a release.
    void cancelTouch();
    void keyReleased();

    /// Hands on what has been collected. `listening` gives the scene that may have each event, or null.
    void deliver(Size space, const std::function<Scene*()>& listening);
    /// The touch in progress, if any, reaches nobody from now on.
    void forgetTakers() { takers_.clear(); }

private:
    struct Event {
        /// None for a key.
        std::optional<TouchPhase> phase;
        Point at;
    };

    void offerTouch(Scene& scene, Point world);

    std::optional<Finger> finger_;
    Point fingerAt_;
    Point deliveredAt_;
    std::vector<Event> events_;
    std::vector<Node*> takers_;
};

} // namespace engine
