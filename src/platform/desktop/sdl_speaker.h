#pragma once

#include "engine/ports.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sound_files.h"
#include "platform/desktop/workers.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

namespace platform {

/// Sound through SDL's mixer. With no audio device it plays silently.
class SdlSpeaker : public engine::Speaker {
public:
    SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override;

    /// Once a frame: starts the effects that were waiting to be decoded, and forgets those that have ended.
    void update();
    bool isHeard(unsigned id) const;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Effect {
        DecodedSound sound;
        /// Plays its samples; null if there are none, or if the mixer would not take them, and then the sound's
        /// failure says why.
        Owned<Mix_Chunk, Mix_FreeChunk> chunk{};
    };

    struct Voice {
        std::string file;
        bool loop = false;
        bool paused = false;
        bool pausedWithAll = false;
        /// None until it has started.
        std::optional<int> channel{};
    };

    bool hasDevice();
    bool keepUp(Voice& voice);
    int freeChannel() const;
    void setPaused(unsigned id, bool paused);
    void setAllPaused(bool paused);

    std::optional<bool> open_;
    int effectsVolume_;
    unsigned lastId_ = 0;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, std::shared_future<Effect>> effects_;
    std::map<unsigned, Voice> voices_;
    std::optional<Workers> decoder_{1};
};

} // namespace platform
