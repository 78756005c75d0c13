#pragma once

#include "engine/geometry.h"
#include "platform/desktop/sdl.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// A decoded picture, without the empty margin that its file may have.
struct Pixels {
    /// Null if the file could not be decoded.
    Surface surface{};
    /// Where the surface lies in the whole picture, in fractions of it from the bottom left.
    engine::Box place{};
    /// Why there is no surface, as SDL said it on the thread that decoded.
    std::string failure{};
};

/// The size of a PNG in design units, read without decoding it. None if it is missing or cut short.
std::optional<engine::Size> measurePng(const std::filesystem::path& file);

/// May be called on any thread.
Pixels decodePng(const std::filesystem::path& file);

/// Trims a picture, which must be there, and readies it for linear filtering.
Pixels prepare(Surface whole);

} // namespace platform
