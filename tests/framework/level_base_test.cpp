/*
 * Plays level 1 to check what levels have in common: the story, the start button, the popup, the
 * ads and the way to the next level. The fixture opens the level, tests act through the player or
 * directly on the host, and the journal's times and entries tell what happened.
 */
#include "framework/globals.h"
#include "framework/loading_ad.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using engine::core;
using testing::ElementsAre;

constexpr Point kStartButton{941, 66};
constexpr Point kScissors{120, 104};

/// The garden stands for every level.
class AnyLevel : public testing::Test {
protected:
    AnyLevel() { host.openLevel(1); }

    // The latest of the pictures with this file; there must be at least one, since back() of an
    // empty list is undefined.
    const Picture* hintHand() const { return host.pictures("Hand_Indicator.png").back(); }
    // A failed ASSERT leaves only this helper, so the test itself goes on after a tap that found
    // nothing.
    void tap(const char* file) { ASSERT_TRUE(player.tap(player.firstSeen(file))) << file; }

    Host host{{.bannerHeight = 0}};
    Player player{host};
};

// A letter appears every 0.065 seconds, so after 7.5 intervals letters 0 to 6 stand and letter 7
// is still clear.
TEST_F(AnyLevel, TellsItsStoryLetterByLetterAndThenBegins) {
    host.wait(0.065 * 7.5);
    const engine::Label* label = host.all<engine::Label>().at(0);
    EXPECT_EQ(label->letter(6)->opacity(), engine::kOpaque);
    EXPECT_EQ(label->letter(7)->opacity(), 0);

    // Waits until second 7.6 of the host's clock, however much has passed already.
    host.wait(7.6 - host.now());
    EXPECT_THAT(host.journal.timesOf("music Gardenspeech.mp3"), AreAt({0.01}));
    EXPECT_THAT(host.journal.timesOf("music BGM_game3_brisk.mp3"), AreAt({0, 77 * 0.065 + 0.5}));
    EXPECT_THAT(host.journal.timesOf("sound tool_aayu.mp3"), AreAt({6}));
    EXPECT_THAT(host.journal.timesOf("step 0"), AreAt({7}));
    EXPECT_FALSE(label->visible());
    EXPECT_TRUE(hintHand()->visible());
    EXPECT_TRUE(standsAt(hintHand(), {301.521, 217.8}));
}

// The final wait runs past seconds 6 and 7, when the untouched story plays its sound and begins. A
// start left pending by the button would show up there as a second entry.
TEST_F(AnyLevel, TheStartButtonBringsEverythingForwardAndNothingHappensTwice) {
    host.ads->bannerHeight = "96";
    host.wait(2);
    player.down(kStartButton);
    player.lift();
    host.wait(1.1);
    player.down(kScissors);
    host.wait(8);

    EXPECT_EQ(stepsTaken(host.journal), "5000 0 1");
    EXPECT_THAT(host.journal.timesOf("sound tool_aayu.mp3"), AreAt({2.01}));
    EXPECT_THAT(host.journal.timesOf("ad showIconAd 900 115 100 100"), AreAt({2}));
    EXPECT_EQ(host.pictures("Frame.png").size(), 1U);
    EXPECT_FALSE(hintHand()->visible());
    EXPECT_FALSE(host.picture("story_panel.png")->visible());
}

// The first key opens the popup and drops the tool in hand, which takes the step from 1 back to 0.
// The second key must not open another popup, and the move, the release and the tap must not reach
// the level.
TEST_F(AnyLevel, ThePopupPausesItAndKeepsTouchesAwayUntilNo) {
    host.wait(8);
    host.down(kScissors);
    host.key();
    host.key();
    host.move({200, 380});
    host.up();
    host.tap(kScissors);
    EXPECT_EQ(stepsTaken(host.journal), "5000 0 1 0");
    EXPECT_EQ(host.pictures("no_button.png").size(), 1U);
    EXPECT_TRUE(core().paused() && host.speaker.musicPaused());

    // So tall a banner times the ad's y does not fit an int.
    host.ads->bannerHeight = "2000000000";
    host.journal.clear();
    tap("no_button.png");
    EXPECT_THAT(host.journal.after("ad "),
                ElementsAre("rectangleBannerHide", "bannerAdTop", "IconAdShow", "isIconLoaded", "bannerHeight",
                            "bannerHeight", testing::MatchesRegex("showIconAd 900 179166[0-9]{4} 100 100")));
    EXPECT_FALSE(core().paused() || host.speaker.musicPaused());
    host.down(kScissors);
    EXPECT_EQ(host.step(), 1);
}

// A banner of 96 leaves (768 - 96) / 768 = 0.875 of the height, so the popup covers 672 units and
// a touch at 730 lies above it, where the crane could still be picked up.
TEST_F(AnyLevel, TheStripThatASqueezedPopupLeavesUncoveredIsDeadToo) {
    host.ads->bannerHeight = "96";
    const Picture* crane = host.picture("tree_holder.png");
    Plan untilTheCrane = planOf(1);
    // Replaces the plan's own end, so that playing stops as soon as the level reaches step 6.
    untilTheCrane.finished = [this](Player&) { return host.step() == 6; };
    playCarefully(player, untilTheCrane);

    host.key();
    host.down({crane->position().x, 730});
    EXPECT_EQ(host.level()->toolInHand(), nullptr);
}

TEST_F(AnyLevel, YesLeadsToTheMapEvenWithAKeyReleasedInTheSameFrame) {
    tap("level_button.png");
    host.tap({906, 330});
    EXPECT_EQ(host.journal.timesOf("ad moreApps").size(), 1U);

    // The finger goes straight to the input, as fractions of the window, so that the key follows
    // before a step has passed.
    core().input().fingerDown(0, {906.F / 1024, 620.F / 768});
    host.key();
    EXPECT_EQ(host.sceneName(), "Level_Screen");
    EXPECT_FALSE(core().paused());
    EXPECT_EQ(game::open_check, 0);
}

// Times are counted from the scene change, so the key in between does not shift them: the label
// reads 50 after 4.5 seconds, and the next level opens after 7.1.
TEST_F(AnyLevel, AKeyDuringTheNextButtonsFadeDoesNotStopTheLoading) {
    playCarefully(player, planOf(1));
    host.journal.clear();
    tap("nhext_button.png");
    const double tapped = host.journal.timesOf("scene Loading_AD").at(0);
    host.key();
    host.wait(4.5 + tapped - host.now());
    EXPECT_EQ(host.all<engine::Label>().at(0)->text(), "50");

    host.wait(3);
    EXPECT_THAT(host.journal.timesOf("scene Fountain_View"), AreAt({tapped + 7.1}));
}

// The button is still flying in when the plan stops. Moving on by single steps catches the moment
// when it covers the level button, so one tap hits both. Afterwards it must still be visible,
// which shows that the tap did not take it.
TEST_F(AnyLevel, ATapOnBothTheLevelButtonAndTheArrivingNextButtonOnlyOpensThePopup) {
    const Picture* next = host.picture("nhext_button.png");
    Plan untilTheWand = planOf(1);
    untilTheWand.finished = [next](Player&) { return next->busy(); };
    playCarefully(player, untilTheWand);
    const Point levelButton = host.picture("level_button.png")->position();
    while (!next->contains(levelButton))
        host.wait(kOneStep);

    host.tap(levelButton);
    tap("no_button.png");
    EXPECT_FALSE(core().paused());
    EXPECT_TRUE(next->visible());
}

// Ten seconds are well beyond the 7.1 that a successful loading needs, so the scene has really
// stayed.
TEST(LoadingBetweenLevels, OpensNothingForALevelOutside2To8) {
    for (const int level : {0, 1, 9}) {
        Host host;
        host.launch();
        game::level_count = level;
        core().runScene(game::Loading_AD::createScene());
        host.wait(10);
        EXPECT_EQ(host.sceneName(), "Loading_AD");
    }
}

} // namespace
} // namespace rig
