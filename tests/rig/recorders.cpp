/*
 * Receives the game's calls for sound and ads and notes them in a Journal. Nothing is heard: music
 * counts as playing until an end time worked out from the real file's length and the journal's
 * clock. Loops stay in a map under their ids until they are stopped, so a test can ask which ones
 * are left.
 */
#include "rig/recorders.h"

#include "engine/engine.h"
#include "platform/desktop/sound_files.h"

#include <limits>

namespace rig {
namespace {

/// 0 for a file that cannot be played, which is reported.
double lengthOf(const std::string& file) {
    // Each path is measured once per process, failures included, but a failure is reported anew at
    // every use.
    static std::map<std::string, std::optional<double>> known;
    engine::Assets& assets = engine::core().assets();
    const auto [entry, isNew] = known.try_emplace(assets.path(file));
    if (isNew)
        entry->second = platform::soundLength(entry->first);
    if (!entry->second)
        assets.reportMissing(file);
    return entry->second.value_or(0);
}

} // namespace

std::vector<std::string> RecordingSpeaker::loops(bool heardOnly) const {
    std::vector<std::string> files;
    for (const auto& [id, loop] : loops_)
        if (!heardOnly || !(loop.paused || loop.pausedWithAll))
            files.push_back(loop.file);
    return files;
}

void RecordingSpeaker::playMusic(const std::string& file, bool loop) {
    journal_.note("music " + file);
    const double length = lengthOf(file);
    // A looped file of known length never ends. An unplayable one has length 0 and is over at
    // once, looped or not.
    musicEndsAt_ = loop && length > 0 ? std::numeric_limits<double>::infinity() : journal_.now() + length;
    musicPausedAt_.reset();
}

void RecordingSpeaker::resumeMusic() {
    // Moves the end by the length of the pause: music due to end at 30, paused at 10 and resumed
    // at 15, ends at 35. If it was not paused, nothing is added.
    musicEndsAt_ += journal_.now() - musicPausedAt_.value_or(journal_.now());
    musicPausedAt_.reset();
}

void RecordingSpeaker::preloadEffect(const std::string& file) {
    lengthOf(file);
}

unsigned RecordingSpeaker::playEffect(const std::string& file, bool loop) {
    journal_.note((loop ? "loop " : "sound ") + file);
    preloadEffect(file);
    ++lastId_;
    // Only loops are remembered, so stopping or pausing a single sound by its id finds nothing and
    // does nothing.
    if (loop)
        loops_[lastId_] = {file};
    return lastId_;
}

void RecordingSpeaker::setPaused(unsigned id, bool paused) {
    if (const auto loop = loops_.find(id); loop != loops_.end())
        loop->second.paused = paused;
}

void RecordingSpeaker::setAllPaused(bool paused) {
    // Kept apart from each loop's own flag, so resuming everything leaves a loop paused that was
    // paused by itself.
    for (auto& [id, loop] : loops_)
        loop.pausedWithAll = paused;
}

RecordingAds::RecordingAds(Journal& journal, std::string height) : bannerHeight(std::move(height)), journal_(journal) {
    current = this;
}

void RecordingAds::call(const Method& method, std::span<const int> arguments) {
    std::string text = std::string("ad ") + method.name;
    for (const int argument : arguments)
        text += ' ' + std::to_string(argument);
    journal_.note(text);
}

std::string RecordingAds::askText(const Method& method) {
    call(method, {});
    return method.name == std::string_view("bannerHeight") ? bannerHeight : iconLoaded;
}

} // namespace rig
