#pragma once

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/ports.h"

#include <random>

namespace engine {

/// A box in whole pixels, from the top left of the window.
struct ScreenBox {
    int left, top, width, height;
};

/// The core: it runs one scene in fixed steps. There is one at a time, which its host drives.
class Engine {
public:
    struct Setup {
        Canvas& canvas;
        Speaker& speaker;
        Observer& observer;
        std::filesystem::path assetFolder;
        Size windowPixels;
        std::uint32_t seed;
    };

    explicit Engine(const Setup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Assets& assets() { return assets_; }
    Input& input() { return input_; }
    Speaker& speaker() { return speaker_; }
    Observer& observer() { return observer_; }
    std::uint32_t random() { return static_cast<std::uint32_t>(chance_()); }

    /// In pixels until a design resolution is set, and in design units from then on.
    Size windowSize() const { return designResolution_.value_or(windowPixels_); }
    /// Stretches this size over the whole window, each axis on its own.
    void setDesignResolution(Size size) { designResolution_ = size; }
    void setWindowPixels(Size pixels) { windowPixels_ = pixels; }
    ScreenBox toScreen(Point centre, Size size) const;

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    bool showsFrameRate() const { return showsFrameRate_; }
    void showFrameRate(bool shown) { showsFrameRate_ = shown; }
    /// While the loop is stopped nothing moves and nothing is drawn.
    bool loopRunning() const { return loopRunning_; }
    void stopLoop() { loopRunning_ = false; }
    void startLoop() { loopRunning_ = true; }
    /// While paused, actions and timers stand still; input and drawing go on.
    bool paused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    Scene* scene() const { return scene_.get(); }
    /// Starts the first scene.
    void runScene(std::shared_ptr<Scene> scene);
    /// Takes effect between steps, through black if there is a fade. The outgoing scene gets no more input.
    void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds = 0);

    /// The first stage of a step, for a host that wants to look at its outcome.
    void deliverInput();
    /// One frame interval: input, actions, timers.
    void step();
    void draw();

private:
    struct Fade {
        std::shared_ptr<Scene> outgoing;
        double seconds = 0;
        double elapsed = 0;
    };

    void advanceFade();
    void startNextScene();

    Canvas& canvas_;
    Speaker& speaker_;
    Observer& observer_;
    Assets assets_;
    Input input_;
    std::mt19937 chance_;
    Size windowPixels_;
    std::optional<Size> designResolution_;
    double frameInterval_ = 1.0 / 60;
    bool showsFrameRate_ = true;
    bool loopRunning_ = true;
    bool paused_ = false;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    double nextFadeSeconds_ = 0;
    std::optional<Fade> fade_;
};

/// The engine that exists now.
Engine& core();

inline Speaker& speaker() {
    return core().speaker();
}

/// Plays an effect once.
inline void play(const std::string& file) {
    speaker().playEffect(file, false);
}

} // namespace engine
