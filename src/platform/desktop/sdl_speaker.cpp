/*
 * Plays one piece of music and many overlapping effects through SDL's mixer. An effect is decoded
 * on a worker thread, while asking to play it merely records a voice. The update then matches
 * voices to mixer channels, so starting, pausing and resuming an effect take hold at the next
 * update, whereas stopping acts at once. Volumes are set low on purpose, and a limiter that runs
 * after the mixing restores them.
 */
#include "platform/desktop/sdl_speaker.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

constexpr int kChannels = 48;
constexpr int kEndlessly = -1;

// Everything is mixed this much too quietly, which leaves room for effects that start together. The limiter then
// brings it back up, and rounds off what would have clipped.
constexpr float kHeadroom = 4;

// Full volume becomes 128 / 4 = 32, and 0.6 becomes 19.2, rounded to 19.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / kHeadroom));
}

// The mixer calls this on its audio thread with the finished mix. Below the knee a sample is just
// multiplied: 5000 becomes 20000. Above it the curve flattens: 8000 would be 32000 and comes out
// near 30270. The knee and the room add up to 0.98 of the largest sample, so nothing can clip.
void limit(void* /*unused*/, Uint8* stream, int bytes) {
    constexpr float kKnee = 0.75F * SDL_MAX_SINT16;
    constexpr float kRoom = 0.23F * SDL_MAX_SINT16;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2)) {
        const float level = std::abs(static_cast<float>(sample)) * kHeadroom;
        const float limited = level < kKnee ? level : kKnee + kRoom * std::tanh((level - kKnee) / kRoom);
        sample = static_cast<Sint16>(sample < 0 ? -limited : limited);
    }
}

} // namespace

SdlSpeaker::SdlSpeaker() : effectsVolume_(mixerVolume(1)) {}

/// The device is opened for the first sound, by when the first pictures are being decoded.
bool SdlSpeaker::hasDevice() {
    // Empty means not tried yet. A failure is remembered as false, so the device is not tried
    // again for every sound.
    if (!open_.has_value()) {
        // Allowing no changes makes SDL convert for the device if need be, so the limiter can
        // count on 16-bit samples.
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
        if (*open_) {
            Mix_AllocateChannels(kChannels);
            Mix_VolumeMusic(mixerVolume(1));
            Mix_SetPostMix(limit, nullptr);
        }
    }
    return *open_;
}

SdlSpeaker::~SdlSpeaker() {
    // The order matters: a running job still uses the mixer, so the worker is joined first, and
    // music and chunks are freed before the mixer closes.
    decoder_.reset();
    music_.reset();
    effects_.clear();
    if (open_.value_or(false))
        Mix_CloseAudio();
}

void SdlSpeaker::playMusic(const std::string& file, bool loop) {
    if (!hasDevice())
        return;
    engine::Assets& assets = engine::core().assets();
    const std::filesystem::path path = assets.path(file);
    music_.reset();
    if (!isWholeMp3(path)) {
        assets.reportMissing(file);
        return;
    }
    music_.reset(Mix_LoadMUS(path.c_str()));
    // The mixer counts plays for music but repeats for effects, hence 1 here and 0 for an effect
    // that sounds once.
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kEndlessly : 1) != 0)
        assets.reportMissing(file, Mix_GetError());
}

void SdlSpeaker::stopMusic() {
    Mix_HaltMusic();
}

void SdlSpeaker::pauseMusic() {
    Mix_PauseMusic();
}

void SdlSpeaker::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlSpeaker::isMusicPlaying() const {
    // Paused music still counts as playing.
    return Mix_PlayingMusic() != 0;
}

void SdlSpeaker::setMusicVolume(float volume) {
    if (hasDevice())
        Mix_VolumeMusic(mixerVolume(volume));
}

void SdlSpeaker::preloadEffect(const std::string& file) {
    // A file is decoded once, and its result is kept, failures included, until the speaker goes.
    if (!hasDevice() || effects_.contains(file))
        return;
    effects_[file] = decoder_->start([path = engine::core().assets().path(file)] {
        Effect effect{decodeMp3(path)};
        if (const std::span bytes = std::as_writable_bytes(std::span(effect.sound.samples)); !bytes.empty()) {
            effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(bytes.data()), bytes.size()));
            // SDL keeps its errors for each thread, so the mixer's reason is to be had only here.
            if (!effect.chunk)
                effect.sound.failure = Mix_GetError();
        }
        // The chunk points into the samples without owning them. Moving the effect keeps the
        // vector's buffer where it is, so the pointer stays good.
        return effect;
    });
}

unsigned SdlSpeaker::playEffect(const std::string& file, bool loop) {
    ++lastId_;
    preloadEffect(file);
    // Without a device the caller still gets a fresh id, but no voice stands behind it.
    if (hasDevice())
        voices_[lastId_] = {file, loop};
    return lastId_;
}

void SdlSpeaker::update() {
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = keepUp(voice->second) ? std::next(voice) : voices_.erase(voice);
}

/// Brings the mixer into line with a voice. False once the voice is over.
bool SdlSpeaker::keepUp(Voice& voice) {
    // The two flags are kept apart so that an effect paused by itself stays paused when all are
    // resumed.
    const bool held = voice.paused || voice.pausedWithAll;
    if (voice.channel) {
        if (held)
            Mix_Pause(*voice.channel);
        else
            Mix_Resume(*voice.channel);
        // A paused channel still counts as playing, so a held voice is not dropped.
        return Mix_Playing(*voice.channel) != 0;
    }
    const std::shared_future<Effect>& effect = effects_.at(voice.file);
    // Waiting for zero seconds just asks whether the decoding is done, and so never stalls the
    // frame.
    if (held || effect.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return true;
    if (!effect.get().chunk) {
        engine::core().assets().reportMissing(voice.file, effect.get().sound.failure);
        return false;
    }
    const int channel = freeChannel();
    if (channel == kChannels)
        return voice.loop; // a loop waits for its turn; one more click would not be missed
    // The volume is set before the start, because the channel may still have that of an earlier
    // effect.
    Mix_Volume(channel, effectsVolume_);
    voice.channel = Mix_PlayChannel(channel, effect.get().chunk.get(), voice.loop ? kEndlessly : 0);
    if (voice.channel == channel)
        return true;
    engine::core().assets().reportMissing(voice.file, Mix_GetError());
    return false;
}

int SdlSpeaker::freeChannel() const {
    int channel = 0;
    // A channel is taken as long as a voice names it, whatever the mixer says. With 0 and 2 taken
    // the answer is 1; with all taken it is kChannels.
    while (std::ranges::any_of(voices_, [&](const auto& entry) { return entry.second.channel == channel; }))
        ++channel;
    return channel;
}

bool SdlSpeaker::isHeard(unsigned id) const {
    const auto voice = voices_.find(id);
    const std::optional<int> channel = voice == voices_.end() ? std::nullopt : voice->second.channel;
    return channel && Mix_Playing(*channel) != 0 && Mix_Paused(*channel) == 0;
}

void SdlSpeaker::stopEffect(unsigned id) {
    // A voice that has not started has no channel to halt and is simply forgotten. An unknown id
    // does nothing.
    if (const auto voice = voices_.extract(id); voice && voice.mapped().channel)
        Mix_HaltChannel(*voice.mapped().channel);
}

void SdlSpeaker::pauseEffect(unsigned id) {
    setPaused(id, true);
}

void SdlSpeaker::resumeEffect(unsigned id) {
    setPaused(id, false);
}

void SdlSpeaker::stopAllEffects() {
    while (!voices_.empty())
        stopEffect(voices_.begin()->first);
}

void SdlSpeaker::pauseAllEffects() {
    setAllPaused(true);
}

void SdlSpeaker::resumeAllEffects() {
    setAllPaused(false);
}

void SdlSpeaker::setEffectsVolume(float volume) {
    // Effects that are already sounding keep their volume; the new one applies to those that start
    // later.
    effectsVolume_ = mixerVolume(volume);
}

void SdlSpeaker::setPaused(unsigned id, bool paused) {
    if (const auto voice = voices_.find(id); voice != voices_.end())
        voice->second.paused = paused;
}

void SdlSpeaker::setAllPaused(bool paused) {
    // Only the voices there are now get the flag, so an effect asked for later is not held.
    for (auto& [id, voice] : voices_)
        voice.pausedWithAll = paused;
}

} // namespace platform
