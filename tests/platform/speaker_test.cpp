/*
 * Plays real sound files through the desktop speaker and checks what is heard, then checks decoded
 * samples and the messages for unusable files. The fixture chooses an SDL audio driver before it
 * makes each speaker, and normally that driver writes to a file which a test can read back.
 * Decoding happens on another thread, so tests that need a sound to start poll with `update` until
 * it does, instead of expecting it at once.
 */
#include "platform/desktop/sdl_speaker.h"
#include "platform/desktop/sound_files.h"
#include "rig/expectations.h"
#include "rig/scratch.h"

namespace rig {
namespace {

/// The real mixer, on a driver that writes what it plays into a file.
class RealSpeaker : public testing::Test {
protected:
    RealSpeaker() { open("disk"); }

    // SDL reads the driver hint when audio is initialised, so the old speaker and then the
    // subsystem must go before a new driver can be chosen. The output path likewise has to be set
    // before the device opens.
    void open(const char* driver) {
        speaker.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_DISKAUDIOFILE", (scratch / "heard.raw").c_str(), 1);
        // Override priority makes this choice win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        speaker.emplace();
    }

    /// Effects start once they have been decoded, on another thread.
    bool becomes(unsigned id, bool heard) {
        // 2000 tries with 10 ms between them give a slow decoder about 20 seconds before the test
        // gives up.
        for (int tries = 0; tries < 2000; ++tries) {
            speaker->update();
            if (speaker->isHeard(id) == heard)
                return true;
            SDL_Delay(10);
        }
        return false;
    }

    // Members are destroyed in reverse order, so the speaker goes before the host and before the
    // folder its driver writes into.
    Scratch scratch;
    Host host;
    std::optional<platform::SdlSpeaker> speaker;
};

TEST_F(RealSpeaker, ALoopOutlivesAnyNumberOfClicksAndStaleIds) {
    const unsigned stale = speaker->playEffect("rake1.mp3", true);
    ASSERT_TRUE(becomes(stale, true));
    speaker->stopEffect(stale);
    const unsigned loop = speaker->playEffect("rake1.mp3", true);
    // No update runs between the clicks, so all 200 are requested before the speaker gets a turn.
    for (int click = 0; click < 200; ++click)
        speaker->playEffect("rake1.mp3", false);
    speaker->update();
    // Neither an id that was already stopped nor 0 may reach the loop that is playing now.
    speaker->stopEffect(stale);
    speaker->stopEffect(0);
    speaker->pauseEffect(stale);
    speaker->update();

    EXPECT_TRUE(speaker->isHeard(loop));
}

TEST_F(RealSpeaker, PausingAllSparesLaterEffectsAndResumingAllSparesThosePausedAlone) {
    const unsigned playing = speaker->playEffect("rake1.mp3", true);
    const unsigned waiting = speaker->playEffect("rake1.mp3", true);
    // This one is paused before it has been heard at all, and that pause must survive the resume
    // below.
    speaker->pauseEffect(waiting);
    ASSERT_TRUE(becomes(playing, true));

    speaker->pauseAllEffects();
    EXPECT_TRUE(becomes(speaker->playEffect("rake1.mp3", true), true));
    // The wait above has run `update` at least once, so silence here means that the pause held.
    EXPECT_FALSE(speaker->isHeard(playing));

    speaker->resumeAllEffects();
    EXPECT_TRUE(becomes(playing, true));
    EXPECT_FALSE(speaker->isHeard(waiting));
}

TEST_F(RealSpeaker, FiveCopiesOfALoudEffectDoNotClip) {
    unsigned last = 0;
    for (int copy = 0; copy < 5; ++copy)
        last = speaker->playEffect("great123.mp3", false);
    // The last copy must be heard and then fall silent, so the whole effect has been played before
    // the file is read.
    ASSERT_TRUE(becomes(last, true) && becomes(last, false));
    speaker.reset();

    const std::string heard = readFile(scratch / "heard.raw");
    const auto [lowest, highest] =
        std::ranges::minmax(std::span(reinterpret_cast<const Sint16*>(heard.data()), heard.size() / 2));
    // Without this lower bound, a silent recording would pass the check for clipping.
    EXPECT_GT(highest, 20000);
    // `-lowest` is computed as an int, so even -32768 can be negated without overflow.
    EXPECT_LT(std::max<int>(highest, -lowest), 32500);
}

TEST(Sounds, EveryLoopJoinsUpWithoutAGapOrAClick) {
    for (const char* file : {game::kMusic, "bee_loop.mp3", "Effect_water.mp3", "clean_floor.mp3", "towel_use.mp3",
                             "towel.mp3", "rake1.mp3", "garden_funnel_pouring.mp3", "shower_1.mp3",
                             "washing-machine-3.mp3", "cream.mp3", "brush_brushing_hair.mp3"}) {
        const std::vector<std::int16_t> samples = platform::decodeMp3(builtAssets() / file).samples;
        ASSERT_FALSE(samples.empty()) << file;
        int steepest = 0;
        // Samples two apart are compared, since neighbours belong to different channels. The same
        // spacing joins the ends: with four samples, the seam runs from index 2 to index 0.
        for (std::size_t i = 2; i < samples.size(); i += 2)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
        // The jump from the end back to the start must be smaller than the steepest one inside the
        // sound, or it would click.
        EXPECT_LT(std::abs(samples.front() - samples.end()[-2]), steepest) << file;
        // An encoder's padding would be silence at either end.
        const auto heard = [](std::int16_t sample) { return std::abs(sample) > 8; };
        EXPECT_TRUE(std::ranges::any_of(std::span(samples).first(600), heard)) << file;
        EXPECT_TRUE(std::ranges::any_of(std::span(samples).last(600), heard)) << file;
    }
}

TEST(SoundFiles, ThatTheLibrariesWillNotTakeAreNamedWithTheirReason) {
    // Its head claims that it is whole, so only a decoder can tell that there is no sound in it.
    std::string noSound(20000, 'x');
    // The length stays 20000: "Info", then twelve zero bytes, then 19984 times 'x'.
    noSound.replace(0, 16, 16, '\0').replace(0, 4, "Info");
    const Scratch assets;
    for (const char* name : {"music.mp3", "effect.mp3"})
        assets.write(name, noSound);
    const Host host({.assets = assets / ""});
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::SdlSpeaker speaker;

    testing::internal::CaptureStderr();
    speaker.playMusic("music.mp3", false);
    speaker.playEffect("effect.mp3", false);
    // The host notes each asset that is reported missing, so two notes mean that both files have
    // been refused.
    for (int tries = 0; tries < 2000 && host.journal.after("missing ").size() < 2; ++tries) {
        SDL_Delay(10);
        speaker.update();
    }
    const std::string said = testing::internal::GetCapturedStderr();

    for (const char* name : {"music.mp3", "effect.mp3"})
        EXPECT_THAT(said, testing::ContainsRegex(std::string("(^|\n)Cannot use [^\n]*/") + name + ": [^\n]+\n"))
            << said;
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("Missing"))) << said;
}

TEST_F(RealSpeaker, PlaysSilentlyWithoutADevice) {
    // SDL has no driver of this name, so the speaker is made again with no audio to open.
    open("none at all");
    speaker->playMusic(game::kMusic, true);
    speaker->setMusicVolume(0.6);
    speaker->pauseMusic();
    speaker->stopMusic();
    speaker->resumeMusic();
    const unsigned id = speaker->playEffect("rake1.mp3", true);
    speaker->update();

    EXPECT_NE(id, 0U);
    EXPECT_FALSE(speaker->isHeard(id) || speaker->isMusicPlaying());
    // A lack of sound output must not be reported as a lack of files.
    EXPECT_THAT(host.journal.after("missing "), testing::IsEmpty());
}

} // namespace
} // namespace rig
