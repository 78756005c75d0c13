#pragma once

#include "framework/level_base.h"
#include "platform/desktop/offscreen.h"
#include "rig/recorders.h"

namespace rig {

using engine::Box;
using engine::Picture;
using engine::Point;

/// The folder of the real, rendered assets.
std::filesystem::path builtAssets();

struct Options {
    /// None: there is no ad service.
    std::optional<int> bannerHeight{};
    engine::Size window{1024, 768};
    std::filesystem::path assets = builtAssets();
    /// Null: frames are drawn into memory, for shots.
    engine::Canvas* canvas = nullptr;
};

/// The real game and engine on a virtual clock, with no display and no sound device. There is one at a time.
class Host : private engine::Observer {
public:
    explicit Host(const Options& options = {});

    /// Starts as the game does.
    void launch();
    /// Starts, and opens a level at once. False if there is no such level.
    bool openLevel(int number);

    void wait(double seconds);
    // Each of these is followed by one step. Points are in design units of the window, which no banner squeezes.
    void down(Point at);
    void move(Point to);
    void up();
    void key();
    /// Comes down, moves and lifts while the first is down. It must do nothing, so the script has only the step.
    void secondFinger(Point at);
    void tap(Point at);
    /// None while it is up.
    std::optional<Point> finger() const { return finger_; }

    bool shot(const std::filesystem::path& file);
    /// All that has been done so far, as input for build/replay.
    std::string script() const { return script_ + pendingWait(); }
    /// Frees the journal and the script, for a run that measures memory.
    void forget();

    double now() const { return journal.now(); }
    std::string sceneName() const;
    /// Null unless a level is running.
    const game::Level_Base* level() const { return level_; }
    /// The level's `GenVar`, or -1.
    int step() const { return level_ ? level_->GenVar : -1; }

    /// The running scene's nodes of one kind, in order of creation.
    template <class Kind> std::vector<const Kind*> all() const {
        std::vector<const Kind*> found;
        for (const engine::Node* node : engine::core().scene()->drawingOrder(true))
            if (const auto* wanted = dynamic_cast<const Kind*>(node))
                found.push_back(wanted);
        std::ranges::sort(found, {}, &engine::Node::serial);
        return found;
    }
    /// The pictures of a file, or of a family such as "leaf_%d.png", in order of creation.
    std::vector<const Picture*> pictures(std::string_view pattern) const;
    /// Throws if there is none.
    const Picture* picture(std::string_view file, std::size_t index = 0) const { return pictures(file).at(index); }

    Journal journal;
    RecordingSpeaker speaker{journal};
    std::optional<RecordingAds> ads;
    std::set<std::string> requestedAssets;
    /// Called after every step.
    std::function<void()> watch;

private:
    void sceneStarted(engine::Scene& scene) override;
    void emitterAdded(const engine::Emitter& emitter) override;
    void assetRequested(const std::string& name) override { requestedAssets.insert(name); }
    void assetMissing(const std::string& name) override { journal.note("missing " + name); }
    void afterInput(const std::string& command);
    std::string pendingWait() const;
    void runStep();
    void noteLevelStep();

    platform::Offscreen offscreen_;
    engine::Engine engine_;
    engine::Size window_;
    const game::Level_Base* level_ = nullptr;
    std::optional<Point> finger_;
    std::optional<int> notedStep_;
    std::string script_;
    long unscriptedSteps_ = 0;
};

} // namespace rig
