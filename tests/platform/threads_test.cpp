#include "engine/native_entry.h"
#include "platform/desktop/desktop.h"
#include "rig/host.h"

#include <sys/wait.h>
#include <unistd.h>

namespace rig {
namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr int kKnowsTheProcessor = 0;
constexpr int kMisled = 1;

/// What SDL believes of the processor, against what the processor itself says. SDL picks its audio converters and
/// its blitters by what it believes.
bool sdlKnowsTheProcessor() {
    __builtin_cpu_init();
    const auto agree = [](SDL_bool believed, int has) { return (believed == SDL_TRUE) == (has != 0); };
    return agree(SDL_HasMMX(), __builtin_cpu_supports("mmx")) && agree(SDL_HasSSE(), __builtin_cpu_supports("sse")) &&
           agree(SDL_HasSSE2(), __builtin_cpu_supports("sse2")) &&
           agree(SDL_HasSSE3(), __builtin_cpu_supports("sse3")) &&
           agree(SDL_HasSSE41(), __builtin_cpu_supports("sse4.1")) &&
           agree(SDL_HasSSE42(), __builtin_cpu_supports("sse4.2")) &&
           agree(SDL_HasAVX(), __builtin_cpu_supports("avx")) && agree(SDL_HasAVX2(), __builtin_cpu_supports("avx2"));
}

/// The game starts as it does on the desktop and shows its first frame, whose pictures the workers decoded.
int startTheGame() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    native_entry(nullptr);
    platform::Desktop desktop(*engine::Application::current(), builtAssets());
    engine::Application::current()->launch();
    desktop.showFrame();
    return sdlKnowsTheProcessor() ? kKnowsTheProcessor : kMisled;
}

// A race that is lost now and then is looked for in many starts, a few at a time. Each is a process forked before
// this one has asked SDL anything, so the test needs a process of its own, as ctest gives it.
TEST(Threads, EveryStartLeavesSdlKnowingWhatTheProcessorCanDo) {
    constexpr int kStarts = 240;
    constexpr int kAtOnce = 8;
    int misled = 0;
    int failed = 0;
    for (int started = 0; started < kStarts; started += kAtOnce) {
        std::vector<pid_t> starts;
        for (int i = 0; i < kAtOnce; ++i) {
            const pid_t id = fork();
            if (id == 0)
                _exit(startTheGame());
            starts.push_back(id);
        }
        for (const pid_t id : starts) {
            int status = 0;
            waitpid(id, &status, 0);
            const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            misled += outcome == kMisled;
            failed += outcome != kMisled && outcome != kKnowsTheProcessor;
        }
    }
    EXPECT_EQ(misled, 0) << "of " << kStarts << " starts";
    EXPECT_EQ(failed, 0) << "of " << kStarts << " starts did not show a frame";
}
#endif

} // namespace
} // namespace rig
