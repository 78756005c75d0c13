/*
 * Runs the built programs as a user would: the game in a window on a virtual display, the game
 * where it cannot start, and the replay tool fed with scripts. These are judged by what they show,
 * print and return. One test instead runs the desktop layer inside this process, without a real
 * screen or sound, so that it can send events and look into the level directly.
 */
#include "engine/native_entry.h"
#include "framework/shell_services.h"
#include "platform/desktop/desktop.h"
#include "rig/expectations.h"
#include "rig/real_game.h"

namespace rig {
namespace {

using testing::HasSubstr;

TEST(RealWindow, IsPlayedIntoTheGardenWithAPointerAndClosesCleanly) {
    // The display must be there before the game starts and must outlast it; the order of these two
    // declarations sees to both.
    const VirtualDisplay display;
    RealGame game;
    ASSERT_TRUE(game.comesToShow("Loding_Screen_Landscape_Bg.png", game::kCentre));
    ASSERT_TRUE(game.comesToShow("play_button2.png", {696, 306}));
    game.click({696, 306});
    ASSERT_TRUE(game.comesToShow("levelscreen_background.png", game::kCentre));
    game.click({699, 59});
    ASSERT_TRUE(game.comesToShow("butoon.png", {941, 66.5}));
    game.click({941, 66});
    ASSERT_TRUE(game.comesToShow("fern_cutter_up_1.png", {120.8, 104.4}));
    ASSERT_TRUE(game.comesToShow("fern_1.png", {127, 450}));

    game.drag({120, 104}, {200, 380});
    // With false, the wait is for the fern to go.
    EXPECT_TRUE(game.comesToShow("fern_1.png", {127, 450}, false));
    game.pressKey();
    EXPECT_TRUE(game.comesToShow("no_button.png", {906, 470}));

    EXPECT_EQ(game.close(), 0);
    const std::string sound = game.soundHeard();
    // Fewer than half of the bytes may be zero, so a recording that is mostly silence fails.
    EXPECT_LT(std::ranges::count(sound, '\0'), std::ssize(sound) / 2);
    // Every file is whole, the narration of the garden among them.
    EXPECT_THAT(game.filesRefused(), testing::IsEmpty());
}

TEST(RealWindow, TakesFingersAndGoesToTheBackgroundWhenMinimised) {
    // The override priority makes these drivers win over environment variables. Both have to be
    // set before the desktop starts SDL.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The next line uses the current application, so this call has to come first.
    native_entry(nullptr);
    platform::Desktop desktop(*engine::Application::current(), builtAssets());
    engine::Application::current()->launch();
    engine::core().runScene(game::createLevelScene(1));
    const auto& level = dynamic_cast<const game::Level_Base&>(*engine::core().scene()->layer());
    const auto runFor = [](int steps) {
        while (steps-- > 0)
            engine::core().step();
    };
    const auto windowIs = [&](Uint8 what) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        desktop.handle(event);
    };

    windowIs(SDL_WINDOWEVENT_MINIMIZED);
    runFor(600);
    // After 600 steps the story is still showing, so the level stood still while minimised. The
    // same number of steps after the restore brings it to its first tool.
    EXPECT_EQ(level.GenVar, game::Level_Base::kStoryShowing);
    windowIs(SDL_WINDOWEVENT_RESTORED);
    runFor(600);

    SDL_Event onScissors{.type = SDL_FINGERDOWN};
    // SDL gives finger places as fractions of the window, counted from the top left: 0.12 * 1024
    // is about 123, and (1 - 0.86) * 768 about 108 from the bottom, which is on the scissors.
    onScissors.tfinger.x = 0.12;
    onScissors.tfinger.y = 0.86;
    desktop.handle(onScissors);
    runFor(1);
    EXPECT_NE(level.toolInHand(), nullptr);
    // The finger never lifts here; losing the focus alone has to make the level let go of the
    // tool.
    windowIs(SDL_WINDOWEVENT_FOCUS_LOST);
    runFor(1);
    EXPECT_EQ(level.toolInHand(), nullptr);
}

TEST(Executable, SaysWhyItCannotStart) {
    const Scratch scratch;
    const std::string toFile = " 2>" + (scratch / "said").string();
    // Without these variables there is no screen to open. Should the game run on all the same,
    // timeout stops it and returns 124, which cannot be mistaken for the expected 1.
    EXPECT_EQ(Process("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                      "ASAN_OPTIONS=detect_leaks=0 timeout 60 " +
                      built("veltrania") + toFile)
                  .wait(),
              1);
    EXPECT_THAT(readFile(scratch / "said"), HasSubstr("no display"));

    // Only the program and its library are copied, so it finds no assets beside it.
    Process("cp " + built("veltrania") + ' ' + built("libveltrania_game.so") + ' ' + (scratch / "").string()).wait();
    EXPECT_EQ(Process((scratch / "veltrania").string() + toFile).wait(), 1);
    EXPECT_THAT(readFile(scratch / "said"), HasSubstr("no pictures and sounds"));
}

/// Its exit status and its output.
std::pair<int, std::string> replay(const std::string& script) {
    const Scratch scratch;
    scratch.write("in", script);
    const int status =
        Process(built("replay") + " <" + (scratch / "in").string() + " >" + (scratch / "out").string()).wait();
    return {status, readFile(scratch / "out")};
}

TEST(Replay, PrintsWhatHappenedInItsFixedFormat) {
    // Time goes in steps of a sixtieth of a second, so a wait of 0.51 s takes 31 of them and ends
    // at 0.517. Pressing and lifting take one step each. What a command sets off is printed before
    // its ok.
    EXPECT_THAT(replay("ads 90\nlaunch\nwait 0.51\ndown 74 70\nup\n"), testing::Pair(0, R"(0.000 ok
0.000 ad bannerAdTop
0.000 scene loading_screen
0.000 music BGM_game3_brisk.mp3
0.000 ok
0.517 ok
0.517 sound button_touch_Wood.mp3
0.517 ad moreApps
0.533 ok
0.550 ok
)"));

    const std::string script = "level 1\nwait 8\ndown 120 104\nmove 200 380\nup\nwait 4\nnodes\n";
    const auto [status, output] = replay(script);
    for (const char* line : {"\n0.000 scene Garden_Making\n0.000 step 5000\n", "\n8.000 step 1\n",
                             "\n11.017 burst Gen_Par.plist 138.817 420.000 0.500\n",
                             "\n12.050 node Gen_efault.png 263.211 200.400 238.211 175.400 50.000 50.000 0 255\n"})
        EXPECT_THAT(output, HasSubstr(line));
    // A second run must give the same text, or a script could not reproduce a failure.
    EXPECT_EQ(replay(script).second, output);
}

TEST(Replay, StopsAtALineThatItCannotRead) {
    // These are, in order, an unknown word, a wait before anything runs, a level beyond 8, a
    // missing number, a negative one, a number too many, and ads after the launch instead of
    // before it.
    for (const char* script : {"dance\n", "wait 1\n", "level 9\n", "launch\nwait\n", "launch\nwait -1\n",
                               "launch\nup 3\n", "launch\nads 5\n"})
        EXPECT_EQ(replay(script).first, 2) << script;
}

} // namespace
} // namespace rig
