/*
 * Plays the game's screens on a simulated Host, from start-up and loading through the title screen
 * to the map and its levels. A typical test launches, or jumps to one screen with open(), then
 * taps or lets time pass and compares the scene, pictures and journal with what is expected. Each
 * test makes its own Host and waits add up within it, so the order of taps and waits decides what
 * is seen.
 */
#include "engine/native_entry.h"
#include "framework/globals.h"
#include "rig/expectations.h"
#include "shell/game_app.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"

namespace rig {
namespace {

using engine::core;
using testing::ElementsAre;
using testing::IsEmpty;

template <class Screen> void open(Host& host) {
    host.launch();
    // Cleared between launch and runScene, so that the opened scene's own entry is kept; the home
    // button test expects it first.
    host.journal.clear();
    core().runScene(Screen::createScene());
}

TEST(GameApp, ASecondEntryReplacesTheApplicationAndLaunchRecordsTheWindow) {
    Host host({.window = {1280, 720}});
    const engine::Application* first = engine::Application::current();
    native_entry(nullptr);
    ASSERT_THAT(engine::Application::current(), testing::AllOf(testing::NotNull(), testing::Ne(first)));

    host.launch();
    EXPECT_EQ(game::ResolutionSize, (engine::Size{1280, 720}));
    EXPECT_EQ(game::Device_Resosultion_Height, 720);
    EXPECT_EQ(core().windowSize(), game::kDesignSize);
    EXPECT_FLOAT_EQ(host.speaker.musicVolume(), 0.6);
}

TEST(GameApp, SqueezesOnceAndOnlyForABannerThatFitsTheWindow) {
    Host host({.bannerHeight = 0, .window = {1280, 720}});
    open<game::Level_Screen>(host);
    // The order matters. A height between 0 and the window's 720 squeezes, 90 giving 1 - 90 / 720
    // = 0.875, and the scale then stays, as 200 shows. Heights that must change nothing therefore
    // come before 90.
    const std::vector<std::pair<const char*, float>> answers{{"0", 1},    {"-5", 1},     {"720", 1},
                                                             {"5000", 1}, {"90", 0.875}, {"200", 0.875}};
    for (const auto& [height, scale] : answers) {
        host.ads->bannerHeight = height;
        host.wait(1);
        EXPECT_EQ(core().scene()->layer()->scale(), (Point{1, scale})) << height;
    }

    // Level 7's button stands at y 618, and is now drawn lower.
    host.tap({839, 680});
    EXPECT_THAT(host.journal.after("sound "), IsEmpty());
    host.tap({839, 490});
    EXPECT_THAT(host.journal.after("sound "), ElementsAre(game::kButtonClick));
}

TEST(SceneFactory, LeavesTheSceneEmptyWhenTheSetUpFails) {
    struct Broken : engine::Layer, game::Scene_Factory<Broken> {
        bool setUp() override { return false; }
    };
    Host host;
    core().runScene(Broken::createScene());
    // Input must also be harmless while the scene has no layer.
    host.tap({5, 5});
    EXPECT_EQ(core().scene()->layer(), nullptr);
}

TEST(LoadingScreen, FillsItsBarAndOpensTheTitleScreenATickLater) {
    Host host({.bannerHeight = 0});
    host.launch();
    const engine::Label* label = host.all<engine::Label>().at(0);
    // The bar fills from 2.6 to 7.6, so 0.1 of those 5 seconds gives 2% and 2.5 give 50%. Only the
    // starting text is not padded to three digits.
    const std::vector<std::pair<double, const char*>> readings{
        {2.6, "0%"}, {2.7, "  2%"}, {5.1, " 50%"}, {7.6, "100%"}};
    for (const auto& [time, text] : readings) {
        host.wait(time - host.now());
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(label->visible());
    }
    host.wait(1);
    EXPECT_THAT(host.journal.timesOf("ad ShowAlertAD"), AreAt({7.7}));
    EXPECT_THAT(host.journal.timesOf("scene Main_Screen"), AreAt({7.7}));
}

TEST(TitleScreen, FliesInBlinksAndLeadsToTheMap) {
    Host host({.bannerHeight = 0});
    open<game::Main_Screen>(host);
    for (const double time : {2.9, 3.1, 3.6, 6.6, 7.1}) {
        host.wait(time - host.now());
        // Comparing doubles exactly works here because time is a copy of these same literals.
        const bool blinking = time == 3.1 || time == 6.6;
        EXPECT_EQ(host.picture("mainscreen_girl_2.png")->visible(), blinking) << time;
        EXPECT_NE(host.picture("mainscreen_girl_1.png")->visible(), blinking) << time;
    }
    EXPECT_THAT(host.journal.timesOf("sound Pachhu_gayu.mp3"), AreAt({1, 2, 3}));

    host.tap({938, 194});
    EXPECT_EQ(host.journal.timesOf("ad moreApps").size(), 1U);
    host.tap({696, 306});
    EXPECT_EQ(host.sceneName(), "Level_Screen");
}

TEST(TitleScreen, ShowsTheIconAdOnlyBesideABannerOfMoreThan20) {
    for (const int height : {20, 21}) {
        Host host({.bannerHeight = height});
        open<game::Main_Screen>(host);
        // The height doubles as the expected count: 20 - 20 is no icon, 21 - 20 is one.
        EXPECT_EQ(host.pictures("Frame.png").size(), height - 20U);
        EXPECT_EQ(host.journal.after("ad showIconAd "), std::vector<std::string>(height - 20, "167 58 100 100"));
    }
}

TEST(Map, OpensTheFirstLevelThatIsTappedAfterTheWalkAndAnAd) {
    const std::array classes{"Garden_Making", "Fountain_View", "Tree_Planting", "Flower_Shop",
                             "Bookey_Flower", "Parrot_View",   "Spa_View",      "Princess_Dressup"};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        Host host({.bannerHeight = 0});
        open<game::Level_Screen>(host);
        const auto buttons = host.pictures("levelscreen_no_%d.png");
        host.tap(buttons[i]->position());
        // A second choice, wrapping from the last button to the first, must not redirect the walk.
        host.tap(buttons[(i + 1) % buttons.size()]->position());
        host.wait(2.2);
        // Checked at 2.2, when the walk is over but the ad at 2.5 has not yet given way to the
        // level.
        EXPECT_TRUE(standsAt(host.picture("95.png"), buttons[i]->position() + Point{0, 20}));
        EXPECT_EQ(host.picture("95.png")->flipped(), i == 2 || i == 3);

        host.wait(1);
        EXPECT_THAT(host.journal.timesOf("ad interstitialAd"), AreAt({2.5}));
        EXPECT_EQ(host.sceneName(), classes[i]);
    }
}

TEST(Map, TheHomeButtonCallsOffAChosenLevel) {
    Host host;
    open<game::Level_Screen>(host);
    host.tap({699, 59});
    // Stops just short of 2.5, when the ad and the level would come; the later wait runs well past
    // it.
    host.wait(2.45);
    host.tap({70, 72});
    host.wait(3);
    EXPECT_THAT(host.journal.after("scene "), ElementsAre("Level_Screen", "Main_Screen"));
}

TEST(Map, EachCharacterShowsOneFrameAtATimeEvenAfterAnHour) {
    Host host;
    open<game::Level_Screen>(host);
    host.wait(3600);
    // Looks after every single step, so a gap or overlap of frames lasting only one step is caught
    // too.
    for (int step = 0; step < 90; ++step) {
        host.wait(kOneStep);
        for (const char* frames : {"9%d.png", "8%d.png", "7%d.png"})
            ASSERT_EQ(std::ranges::count_if(host.pictures(frames), &Picture::visible), 1) << frames;
    }
}

} // namespace
} // namespace rig
