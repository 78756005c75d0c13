#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

Engine* existing = nullptr;

int truncated(float value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

Engine& core() {
    return *existing;
}

Engine::Engine(const Setup& setup)
    : canvas_(setup.canvas), speaker_(setup.speaker), observer_(setup.observer),
      assets_(setup.assetFolder, setup.canvas, setup.observer), chance_(setup.seed), windowPixels_(setup.windowPixels) {
    existing = this;
}

Engine::~Engine() {
    existing = nullptr;
}

ScreenBox Engine::toScreen(Point centre, Size size) const {
    const Size space = windowSize();
    const auto across = [&](float units) { return truncated(units * windowPixels_.width / space.width); };
    const auto down = [&](float units) { return truncated(units * windowPixels_.height / space.height); };
    return {across(centre.x - size.width / 2), down(space.height - (centre.y + size.height / 2)), across(size.width),
            down(size.height)};
}

void Engine::runScene(std::shared_ptr<Scene> scene) {
    replaceScene(std::move(scene));
    startNextScene();
}

void Engine::replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds) {
    nextScene_ = std::move(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Engine::deliverInput() {
    input_.deliver(windowSize(), [this] { return nextScene_ || fade_ ? nullptr : scene_.get(); });
}

void Engine::step() {
    if (!loopRunning_)
        return;
    deliverInput();
    if (scene_ && !nextScene_ && !paused_) {
        advanceFade();
        scene_->runActions(frameInterval_);
        if (Layer* layer = scene_->layer())
            layer->fireDueTimers();
    }
    if (nextScene_)
        startNextScene();
}

void Engine::advanceFade() {
    if (!fade_)
        return;
    // The outgoing scene keeps moving while it can be seen, but its timers are over.
    if (fade_->outgoing)
        fade_->outgoing->runActions(frameInterval_);
    fade_->elapsed += frameInterval_;
    if (fade_->elapsed > fade_->seconds - kMoment)
        fade_.reset();
    else if (fade_->elapsed > fade_->seconds / 2)
        fade_->outgoing.reset();
}

void Engine::startNextScene() {
    input_.forgetTakers();
    fade_ = nextFadeSeconds_ > 0 ? std::optional(Fade{scene_, nextFadeSeconds_}) : std::nullopt;
    scene_ = std::exchange(nextScene_, nullptr);
    observer_.sceneStarted(*scene_);
}

void Engine::draw() {
    canvas_.clear(windowSize());
    if (Scene* shown = fade_ && fade_->outgoing ? fade_->outgoing.get() : scene_.get())
        shown->drawAll(canvas_);
    if (fade_)
        canvas_.darken(static_cast<int>(kOpaque * (1 - std::abs(2 * fade_->elapsed / fade_->seconds - 1))));
}

} // namespace engine
