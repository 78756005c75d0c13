#include "engine/layer.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {

Layer::Layer() : size_(core().windowSize()) {}

void Layer::repeat(double interval, Timer timer, unsigned repeats, double delay) {
    cancel(timer);
    pending_.push_back({timer, now_, now_ + delay, interval, repeats});
}

void Layer::cancel(Timer timer) {
    std::erase_if(pending_, [timer](const Pending& each) { return each.timer == timer; });
}

void Layer::fireDueTimers() {
    // Any of them may start or cancel others, so the earliest is looked for afresh each time.
    const auto sooner = [](const Pending& a, const Pending& b) { return a.due < b.due - kMoment; };
    while (!pending_.empty()) {
        const auto next = std::ranges::min_element(pending_, sooner);
        const Pending fired = *next;
        if (fired.due > now_ + kMoment)
            return;
        if (fired.repeats == 0) {
            pending_.erase(next);
        } else {
            next->since = now_;
            next->due += fired.interval;
            if (fired.repeats != kEndlessly)
                --next->repeats;
        }
        (this->*fired.timer.member)(static_cast<float>(now_ - fired.since));
    }
}

Transform Layer::toParent() const {
    const Point pivot{anchor().x * size_.width, anchor().y * size_.height};
    return Transform::placing(position() + pivot, rotation(), scale(), pivot);
}

TouchClaim Layer::touchBegins(Point world) {
    if (claim_ != TouchClaim::Ignored)
        touchBegan(toWorld().inverse(world));
    return claim_;
}

void Layer::touchContinues(TouchPhase phase, Point world) {
    const Point point = toWorld().inverse(world);
    if (phase == TouchPhase::Moved)
        touchMoved(point);
    else
        touchEnded(point);
}

void Scene::drawAll(Canvas& canvas) {
    for (const Node* node : drawingOrder(false))
        if (node->opacity() > 0)
            node->draw(canvas, node->toWorld());
}

} // namespace engine
