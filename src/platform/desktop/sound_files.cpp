#include "platform/desktop/sound_files.h"

#include "platform/desktop/sdl.h"

#include <mpg123.h>

#include <array>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

using Decoder = Owned<mpg123_handle, mpg123_delete>;

/// Null if the file is not whole, or if the decoder will not take it, and then says why.
Decoder openMp3(const std::filesystem::path& file, std::string& failure) {
    if (!isWholeMp3(file))
        return nullptr;
    int error = MPG123_OK;
    Decoder decoder(mpg123_new(nullptr, &error));
    if (!decoder) {
        failure = mpg123_plain_strerror(error);
        return nullptr;
    }
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(decoder.get(), MPG123_FORCE_RATE, kSampleRate, 0);
    if (mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) {
        failure = mpg123_strerror(decoder.get());
        return nullptr;
    }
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
    std::string failure;
    const Decoder decoder = openMp3(file, failure);
    return decoder ? std::optional(static_cast<double>(mpg123_length(decoder.get())) / kSampleRate) : std::nullopt;
}

DecodedSound decodeMp3(const std::filesystem::path& file) {
    DecodedSound sound;
    const Decoder decoder = openMp3(file, sound.failure);
    for (int status = decoder ? MPG123_OK : MPG123_DONE; status != MPG123_DONE;) {
        std::array<std::int16_t, 8192> block;
        std::size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
        // A new format is only news: the decoder goes on in the one that was fixed.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT && status != MPG123_DONE) {
            sound.failure = mpg123_strerror(decoder.get());
            break;
        }
    }
    sound.samples.shrink_to_fit();
    return sound;
}

} // namespace platform
