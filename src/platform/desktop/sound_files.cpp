#include "platform/desktop/sound_files.h"

#include "platform/desktop/sdl.h"

#include <SDL_mixer.h>

#include <cstring>
#include <fstream>

namespace platform {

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
    // The decoders need an open mixer. The dummy driver gives one, which is then kept.
    [[maybe_unused]] static const bool opened = [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 4096) == 0;
    }();
    const Owned<Mix_Music, Mix_FreeMusic> sound(isWholeMp3(file) ? Mix_LoadMUS(file.c_str()) : nullptr);
    return sound ? std::optional(Mix_MusicDuration(sound.get())) : std::nullopt;
}

} // namespace platform
