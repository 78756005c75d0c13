/*
 * Removes, cuts short or mangles asset files in a scratch copy and checks that the engine names
 * what it cannot use and carries on. Level 1 is played with one bad file at a time, and a long
 * random run then feeds spoilt particle, skeleton and atlas files to bare scenes.
 */
#include "engine/skeleton.h"
#include "rig/expectations.h"
#include "rig/scratch.h"

#include <random>

namespace rig {
namespace {

class BadFile : public testing::TestWithParam<const char*> {};

TEST_P(BadFile, IsNamedOnceAndTheGameGoesOn) {
    const std::string name = GetParam();
    const std::string whole = readFile(builtAssets() / name);
    // The file is first missing and then cut short, with a new Scratch and Host for each case, so
    // the second cannot profit from what the first had loaded.
    for (const bool missing : {true, false}) {
        const Scratch scratch;
        Host host({.assets = scratch.mirrorAssets()});
        // Keeps the first half and goes on to the next character that is not a line break. A text
        // file is thus never cut right after a line, where the rest might still pass for complete.
        scratch.write("assets/" + name, whole.substr(0, whole.find_first_not_of('\n', whole.size() / 2) + 1));
        if (missing)
            std::filesystem::remove(scratch / ("assets/" + name));

        testing::internal::CaptureStderr();
        host.openLevel(1);
        host.wait(2);
        EXPECT_TRUE(host.shot(scratch / "story.png"));
        host.wait(6);
        host.down({120, 104});
        host.move({200, 380});
        host.wait(5);
        const std::string complaints = testing::internal::GetCapturedStderr();

        EXPECT_EQ(stepsTaken(host.journal), "5000 0 1 2 0");
        EXPECT_THAT(host.journal.after("missing "), testing::ElementsAre(name));
        // The pattern has to match the whole output, so a second line, even the same one again,
        // fails the test.
        EXPECT_THAT(complaints, testing::MatchesRegex("[^\n]*/" + name + "\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadFile,
                         testing::Values("fern_1.png", "Gardenspeech.mp3", "button_touch.mp3", "fonts/arial.ttf",
                                         "Gen_Par.plist", "girl_file.json", "girl_file.atlas", "girl_file.png"));

// The first 500 bytes stay as they were, so the damage lies behind the start of the file. The
// screenshot makes the engine draw the picture.
TEST(BadFiles, APictureDamagedInTheMiddleIsNamedWhenItIsDecoded) {
    const Scratch scratch;
    Host host({.assets = scratch.mirrorAssets()});
    scratch.write("assets/fern_1.png", readFile(builtAssets() / "fern_1.png").erase(500, 5000));
    host.openLevel(1);
    EXPECT_TRUE(host.shot(scratch / "story.png"));
    EXPECT_THAT(host.journal.after("missing "), testing::ElementsAre("fern_1.png"));
}

// One time in four it cuts the text at a random length, and otherwise it replaces one stretch with
// junk. The text must not be empty, because its size is used as a divisor.
std::string mangled(std::string text, std::mt19937& chance) {
    static constexpr std::array kJunk{"",   "-",  "1e38", "-1e300", "nan", "0",   "null",
                                      "[]", "{}", "\"\"", "\n",     "<",   "9999"};
    if (chance() % 4 == 0)
        return text.substr(0, chance() % text.size());
    // Mostly at numbers, since what still parses gets furthest.
    const std::size_t anywhere = chance() % text.size();
    // Without a digit further on, find_first_of() gives npos. min() brings that down to the text's
    // size, the last position replace() accepts, and the junk is then appended.
    const std::size_t at =
        chance() % 3 == 0 ? anywhere : std::min(text.find_first_of("0123456789", anywhere), text.size());
    // The stretch is at least one character and runs on over digits and dots: in "x=12.5," with at
    // = 2 the search stops at 6, so the four characters of "12.5" go.
    return text.replace(at, text.find_first_not_of("0123456789.", at + 1) - at, kJunk[chance() % kJunk.size()]);
}

TEST(BadFiles, MangledParticlesSkeletonsAndAtlasesNeverCrash) {
    const Scratch scratch;
    Host host({.window = {64, 48}, .assets = scratch.mirrorAssets()});
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 chance(1);
    constexpr int kRounds = 300;
    testing::internal::CaptureStderr();
    // Holding the picture keeps it loaded between scenes, which would otherwise release it and
    // decode it again.
    std::vector<std::shared_ptr<engine::Image>> decodedOnce{engine::core().assets().image("girl_file.png")};
    for (int round = 0; round < kRounds; ++round) {
        const auto spoil = [&](const std::string& name) {
            // The round's number makes the name new, so nothing loaded in an earlier round can be
            // used in its place.
            std::string spoilt = std::to_string(round) + name;
            scratch.write("assets/" + spoilt, mangled(readFile(builtAssets() / name), chance));
            return spoilt;
        };
        auto scene = std::make_shared<engine::Scene>();
        scene->add<engine::Emitter>(spoil("View_End.plist"), {});
        scene->add(std::make_shared<engine::Skeleton>(spoil("girl_file.json"), "girl_file.atlas"))
            ->loop("animation", 9);
        scene->add(std::make_shared<engine::Skeleton>("girl_file.json", spoil("girl_file.atlas")))
            ->loop("animation", 9);
        engine::core().runScene(scene);
        host.wait(0.2);
        host.shot(scratch / "frame.png");
    }
    testing::internal::GetCapturedStderr();

    // Both outcomes must have been met, or the mangling proves nothing.
    const std::size_t refused = host.journal.after("missing ").size();
    // Three spoilt files a round make 900, of which more than 150 and fewer than 750 must be
    // refused.
    EXPECT_GT(refused, kRounds / 2);
    EXPECT_LT(refused, kRounds * 5 / 2);
}

} // namespace
} // namespace rig
