#pragma once

#include "engine/ports.h"
#include "rig/journal.h"

#include <map>
#include <optional>

namespace rig {

/// Notes what is played, and keeps the music channel busy for as long as the real file lasts.
class RecordingSpeaker : public engine::Speaker {
public:
    explicit RecordingSpeaker(Journal& journal) : journal_(journal) {}

    /// The loops that have been started and not stopped; with `heardOnly`, not the paused ones.
    std::vector<std::string> loops(bool heardOnly = false) const;
    bool musicPaused() const { return musicPausedAt_.has_value(); }
    float musicVolume() const { return musicVolume_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { musicEndsAt_ = 0; }
    void pauseMusic() override { musicPausedAt_ = musicPausedAt_.value_or(journal_.now()); }
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPausedAt_.value_or(journal_.now()) < musicEndsAt_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override { loops_.erase(id); }
    void pauseEffect(unsigned id) override { setPaused(id, true); }
    void resumeEffect(unsigned id) override { setPaused(id, false); }
    void stopAllEffects() override { loops_.clear(); }
    void pauseAllEffects() override { setAllPaused(true); }
    void resumeAllEffects() override { setAllPaused(false); }
    void setEffectsVolume(float /*volume*/) override {}

private:
    struct Loop {
        std::string file;
        bool paused = false;
        bool pausedWithAll = false;
    };

    void setPaused(unsigned id, bool paused);
    void setAllPaused(bool paused);

    Journal& journal_;
    double musicEndsAt_ = 0;
    std::optional<double> musicPausedAt_;
    float musicVolume_ = 1;
    unsigned lastId_ = 0;
    std::map<unsigned, Loop> loops_;
};

/// An ad service that notes every call. It is the Java side for as long as it lives.
class RecordingAds : public engine::Java {
public:
    RecordingAds(Journal& journal, std::string height);
    RecordingAds(const RecordingAds&) = delete;
    RecordingAds& operator=(const RecordingAds&) = delete;
    ~RecordingAds() override { current = nullptr; }

    void call(const Method& method, std::span<const int> arguments) override;
    std::string askText(const Method& method) override;

    // Its answers.
    std::string bannerHeight;
    std::string iconLoaded = "YES";

private:
    Journal& journal_;
};

} // namespace rig
