/*
 * Plays the whole game from launch to the map through a Player and judges it by what the host
 * recorded: scenes, assets, sounds and ad requests. travel() is the common route of the first two
 * journeys; the third runs shorter laps and compares the memory in use.
 */
#include "rig/expectations.h"

#include <malloc.h>

namespace rig {
namespace {

using Texts = std::vector<std::string>;

void tap(Player& player, const std::string& file) {
    ASSERT_TRUE(player.tap(player.firstSeen(file))) << file;
}

// Loading takes about 7.7 seconds and the play button lands 4 seconds later, so after 12 it stands
// still.
void goToTheMap(Player& player) {
    player.host.wait(12);
    tap(player, "play_button2.png");
}

void chooseLevel(Player& player, int level) {
    tap(player, engine::numbered("levelscreen_no_%d.png", level));
    player.host.wait(2.6);
}

void leaveByThePopup(Player& player) {
    tap(player, "level_button.png");
    tap(player, "yes_butoon.png");
}

// Levels 1 to 7 are left by the next button, and level 8 by the popup, which is why the list of
// scenes ends with the map.
void travel(Player& player) {
    player.host.launch();
    goToTheMap(player);
    chooseLevel(player, 1);
    for (int level = 1; level <= 8; ++level) {
        playCarefully(player, planOf(level));
        if (level < 8)
            goOnToNextLevel(player);
    }
    leaveByThePopup(player);

    EXPECT_THAT(player.host.journal.after("scene "),
                testing::ElementsAre("loading_screen", "Main_Screen", "Level_Screen", "Garden_Making", "Loading_AD",
                                     "Fountain_View", "Loading_AD", "Tree_Planting", "Loading_AD", "Flower_Shop",
                                     "Loading_AD", "Bookey_Flower", "Loading_AD", "Parrot_View", "Loading_AD",
                                     "Spa_View", "Loading_AD", "Princess_Dressup", "Level_Screen"));
    EXPECT_THAT(player.host.journal.after("missing "), testing::IsEmpty());
    EXPECT_THAT(player.host.speaker.loops(), testing::IsEmpty());
}

TEST(Journey, WithoutAdsAsksForEveryAssetThatIsBuilt) {
    Host host;
    Player player(host);
    player.fumbles = true;
    travel(player);

    Texts unused;
    // Names are compared relative to the asset folder, so a file in a subfolder counts under its
    // path, such as "fonts/arial.ttf".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssets())) {
        const std::string name = entry.path().lexically_relative(builtAssets());
        if (entry.is_regular_file() && !host.requestedAssets.contains(name))
            unused.push_back(name);
    }
    // The icon ad's frame is met on the other journey.
    EXPECT_THAT(unused, testing::ElementsAre("Frame.png"));
}

// The expected list is built up in the order of play: the loading screen, the title, the map,
// eight levels with a loading screen after the first seven, and the popup that leads back to the
// map.
TEST(Journey, UnderABannerInAWideWindowRequestsItsAdsInOrder) {
    Host host({.bannerHeight = 90, .window = {1280, 720}});
    Player player(host);
    travel(player);

    Texts expected;
    const auto then = [&](const Texts& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
    // An icon ad asks whether it is loaded and reads the banner's height twice before it is shown.
    // Its size is 100 × 1.25 = 125 by 100 × 0.9375 = 93.75, cut to 93.
    const auto iconAdAt = [&](const std::string& corner) {
        then({"isIconLoaded", "bannerHeight", "bannerHeight", "showIconAd " + corner + " 125 93"});
    };
    const std::string squeeze = "bannerHeight";
    // Hiding is sent as a box of no size. Design height 0 is the bottom of the window, hence 720.
    const std::string hideIconAd = "showIconAd 0 720 0 0";

    then({"bannerAdTop", "ShowAlertAD", squeeze});
    iconAdAt("209 116");
    then({squeeze});
    iconAdAt("37 112");
    for (int level = 1; level <= 8; ++level) {
        then({"interstitialAd", squeeze, hideIconAd});
        iconAdAt(level == 4 || level == 5 ? "42 113" : level == 8 ? "841 113" : "1126 108");
        if (level < 8)
            then({"hideBanner", "showRectangleBanner 1", "isIconLoaded", "bannerHeight", "showIconAd 42 579 125 93",
                  "rectangleBannerHide", "bannerAdTop"});
    }
    then({"hideBanner", hideIconAd, "showRectangleBanner 1", "rectangleBannerHide", "bannerAdTop", squeeze});
    iconAdAt("37 112");

    EXPECT_EQ(host.journal.after("ad "), expected);
    // The banner takes 90 of 720 pixels, which leaves 630 / 720 = 0.875.
    EXPECT_EQ(engine::core().scene()->layer()->scale().y, 0.875);
}

/// Under AddressSanitizer this reads 0, and its own leak check takes over.
std::size_t bytesInUse() {
    // The allocator counts the small blocks that it caches as in use, so its cache is first filled to the brim.
    for (std::size_t size = 24; size <= 1032; size += 16)
        const std::vector<std::string> blocks(16, std::string(size - 1, ' '));
    return mallinfo2().uordblks;
}

// Laps -2 and -1 fill caches and other storage that is kept on purpose, and the measurement is
// taken as lap 0 begins. Twenty laps follow, each with a full first level and one turn in each of
// the others.
TEST(Journey, TwentyLapsThroughEverySceneLeakNothing) {
    Host host;
    Player player(host);
    std::size_t afterWarmingUp = 0;
    for (int lap = -2; lap < 20; ++lap) {
        if (lap == 0)
            afterWarmingUp = bytesInUse();
        host.launch();
        goToTheMap(player);
        chooseLevel(player, 1);
        playCarefully(player, planOf(1));
        goOnToNextLevel(player);
        for (int level = 2; level <= 8; ++level) {
            host.wait(10);
            planOf(level).takeTurn(player);
            player.lift();
            host.wait(3);
            leaveByThePopup(player);
            // After level 8 the same level is opened again, so a lap ends inside a level and the
            // next launch has to clear it away.
            chooseLevel(player, std::min(level + 1, 8));
        }
        // Drops what the host has recorded, which would otherwise grow with each lap and look like
        // a leak.
        host.forget();
    }
    // Blocks are rounded up by chance. A single node left behind in each lap would be more than this.
    EXPECT_LT(bytesInUse(), afterWarmingUp + 4096);
}

} // namespace
} // namespace rig
