#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// Whether an MP3 is there and as long as its own header says. A decoder would play half a file without a word.
bool isWholeMp3(const std::filesystem::path& file);

/// The seconds that a sound lasts, found without a sound device. None if it is missing or damaged.
std::optional<double> soundLength(const std::filesystem::path& file);

} // namespace platform
