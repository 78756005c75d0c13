#include "platform/desktop/sound_files.h"

#include "platform/desktop/sdl.h"

#include <mpg123.h>

#include <array>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

using Decoder = Owned<mpg123_handle, mpg123_delete>;

Decoder openMp3(const std::filesystem::path& file) {
    Decoder decoder(isWholeMp3(file) ? mpg123_new(nullptr, nullptr) : nullptr);
    if (!decoder)
        return nullptr;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(decoder.get(), MPG123_FORCE_RATE, kSampleRate, 0);
    if (mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return nullptr;
    return decoder;
}

} // namespace

bool isWholeMp3(const std::filesystem::path& file) {
    std::string head(64, '\0');
    if (!std::ifstream(file, std::ios::binary).read(head.data(), std::ssize(head)))
        return false;
    // The encoder's tag in the first frame: its name, flags, the number of frames and the number of bytes.
    constexpr std::size_t kByteCountAt = 12;
    Uint32 bytes = 0;
    const std::size_t tag = std::min(head.find("Info"), head.find("Xing"));
    if (tag <= head.size() - kByteCountAt - sizeof bytes)
        std::memcpy(&bytes, &head[tag + kByteCountAt], sizeof bytes);
    return std::filesystem::file_size(file) >= SDL_SwapBE32(bytes);
}

std::optional<double> soundLength(const std::filesystem::path& file) {
    const Decoder decoder = openMp3(file);
    return decoder ? std::optional(static_cast<double>(mpg123_length(decoder.get())) / kSampleRate) : std::nullopt;
}

std::vector<std::int16_t> decodeMp3(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    const Decoder decoder = openMp3(file);
    for (bool more = decoder != nullptr; more;) {
        std::array<std::int16_t, 8192> block;
        std::size_t bytes = 0;
        more = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes) == MPG123_OK;
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
    }
    samples.shrink_to_fit();
    return samples;
}

} // namespace platform
