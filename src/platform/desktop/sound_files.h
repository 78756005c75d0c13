#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 44100;

/// Whether an MP3 is there and as long as its own header says. A decoder would play half a file without a word.
bool isWholeMp3(const std::filesystem::path& file);

/// The seconds that a sound lasts, found without a sound device. None if it is missing or damaged.
std::optional<double> soundLength(const std::filesystem::path& file);

/// Stereo samples, or none if the file is missing or damaged. The mixer's own loader would hold its lock while it
/// decodes, and so stall both the music and the game.
std::vector<std::int16_t> decodeMp3(const std::filesystem::path& file);

} // namespace platform
