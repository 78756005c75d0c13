#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 44100;

/// Whether an MP3 is there and as long as its own header says. A decoder would play half a file without a word.
bool isWholeMp3(const std::filesystem::path& file);

/// The seconds that a sound lasts, found without a sound device. None if it is missing or damaged.
std::optional<double> soundLength(const std::filesystem::path& file);

struct DecodedSound {
    /// Stereo, at the mixer's rate. None if the file is missing or damaged, or if the decoder gave up at once.
    std::vector<std::int16_t> samples;
    /// The decoder's reason for stopping short; empty if it did not, or if it was never asked.
    std::string failure{};
};

/// Decodes a whole file, on any thread. The mixer's own loader would hold its lock while it decodes, and so stall both
/// the music and the game.
DecodedSound decodeMp3(const std::filesystem::path& file);

} // namespace platform
