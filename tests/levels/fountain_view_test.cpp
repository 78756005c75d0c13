/*
 * Checks the fountain level, from a careful run held against a timetable to single stages played
 * badly on purpose. Those tests let the shared player reach a step, then use the host directly to
 * snatch tools as they appear, catch them on their way home or hold them while a stage ends. They
 * look at which of a tool's pictures shows, where it comes to rest and which sound loops are still
 * playing. The last test follows the butterflies long after the level is finished.
 */
#include "levels/fountain_view.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Fountain_View::Step;
using testing::ElementsAre;
using testing::IsEmpty;

class Fountain : public LevelTest<2> {
protected:
    /// Puts the finger on a picture the moment it comes on screen.
    void snatch(const Picture* picture) {
        // This waits in the smallest steps of time until the picture shows, so it must be one that
        // is sure to come. The finger stays down afterwards, and the caller has to move and lift
        // it.
        while (!canBeSeen(picture))
            host.wait(kOneStep);
        host.down(aimAt(picture));
    }

    long countSeen(std::string_view pattern) const { return std::ranges::count_if(host.pictures(pattern), canBeSeen); }
};

TEST_F(Fountain, IsCleanedByCarefulPlay) {
    const auto webFrames = host.pictures("spider_web_ani_%d.png");
    // The web is drawn as a row of frames, and two at once would show as a double picture. The
    // check runs while the level is being played, so it refers to webFrames, which has to stay
    // alive until then.
    host.watch = [&] { ASSERT_LE(std::ranges::count_if(webFrames, canBeSeen), 1); };
    finish();
    host.wait(1);

    // How often a patch has to be rubbed is left open by the plus signs. The four germs are not:
    // 14 15 16 comes once for each, and 14 once more before the towel's turn.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 (0 1 )+2 3 4 5 6 7 8 9 10 11 12 13 (14 15 16 ){4}14 (20 21 )+22 23 24 25 "
                                      "26 27 28 29 30 31 32 33 34 35 (36 37 )+38 39 40"));
    const std::vector<Beat> beats{
        {"step 5000", 6.5, "loop bee_loop.mp3"},
        {"step 1", 0, "loop towel_use.mp3"},
        {"step 2", 1, "burst Gen_Par.plist 516.507 170.400 1.000"},
        {"step 3", 0, "sound tool_aayu.mp3"},
        {"step 5", 0.5, "sound scissors.mp3"},
        {"step 5", 2, "sound scissors.mp3"},
        {"step 5", 3.6, "step 6"},
        {"step 14", 4.5, "burst Gen_Par.plist 477.746 458.400 0.500"},
        {"step 16", 1.5, "sound Pachhu_gayu.mp3"},
        {"step 16", 2, "sound Germ_kill_4.mp3"},
        {"step 16", 3.5, "sound tool_aayu.mp3"},
        {"step 16", 4.5, "step 14"},
        {"step 20", -1.6, "burst Gen_Par.plist 529.127 462.000 1.000"},
        {"step 21", 0, "loop towel.mp3"},
        {"step 22", 1, "burst Gen_Par.plist 521.915 454.800 1.000"},
        {"step 24", 1.25, "sound stone_place.mp3"},
        {"step 24", 3.6, "step 25"},
        {"step 27", 2.5, "burst Gen_Par.plist 585.014 116.400 0.500"},
        {"step 29", 0.5, "sound P021_squeeze_cream.mp3"},
        {"step 29", 2.5, "burst Gen_Par.plist 586.817 123.600 0.500"},
        {"step 31", 1, "sound button_touch_Wood.mp3"},
        {"step 31", 1.1, "step 32"},
        {"step 34", 1, "burst Gen_Par.plist 588.620 122.400 0.500"},
        {"step 36", 2, "burst Gen_Par.plist 64.000 156.000 0.250"},
        {"step 38", 1, "sound Pachhu_gayu.mp3"},
        {"step 39", 0, "sound magic_1.mp3"},
        {"step 39", 4, "burst View_End.plist"},
        {"step 39", 5, "loop Effect_water.mp3"},
        {"step 40", 4, "burst View_End.plist"},
    };
    expectBeats(host.journal, beats);
    // The web is cut in four steps, so this makes four snips to a cut.
    EXPECT_EQ(host.journal.timesOf("sound scissors.mp3").size(), 16U);
    // Only the scraper and the trowel make a sound as they hit.
    EXPECT_EQ(host.journal.timesOf("sound open_the_popup.mp3").size(), 4U);
    // The bees have fallen silent by the end, and only the water that set in during step 39 plays
    // on.
    EXPECT_THAT(host.speaker.loops(), ElementsAre("Effect_water.mp3"));
    EXPECT_EQ(countSeen("water_%d.png"), 1);
    EXPECT_EQ(countSeen("Hand_Indicator.png"), 0);
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Fountain, AnEarlyStartBuzzesTwiceUntilTheFirstPatchSilencesTheBroomToo) {
    host.tap(host.picture("butoon.png")->position());
    // In careful play the bees set in 6.5 seconds after the opening step, so seven seconds are
    // enough to hear both that loop and the one from the early start.
    host.wait(7);
    EXPECT_THAT(host.speaker.loops(), ElementsAre("bee_loop.mp3", "bee_loop.mp3"));

    const Picture* patch = host.picture("broom_dust_02.png");
    ASSERT_TRUE(player.pickUp(host.picture("broom_thumb.png")));
    // The rubbing stops while the patch is only half gone, because the broom's own loop can be
    // heard only until the patch has vanished.
    player.rub(patch->position(), [patch] { return patch->opacity() < 100; });
    EXPECT_THAT(host.speaker.loops(true), testing::Contains("towel_use.mp3"));
    player.rub(patch->position(), [patch] { return !canBeSeen(patch); });
    player.bringToolTo(host.picture("broom_dust_04.png")->position());
    // The broom is on another patch and yet silent, and of the two bee loops one is left.
    EXPECT_THAT(host.speaker.loops(), ElementsAre("bee_loop.mp3"));
}

TEST_F(Fountain, TheMoreGamesButtonStopsTheWaterAndNothingElse) {
    const Point button = host.picture("moregames_button.png")->position();
    playUntilStep(kBroomReady);
    host.tap(button);
    // No water runs at this stage, so the tap must change nothing and the bees go on.
    EXPECT_THAT(host.speaker.loops(true), ElementsAre("bee_loop.mp3"));

    finish();
    host.tap(button);
    EXPECT_THAT(host.speaker.loops(), IsEmpty());
}

TEST_F(Fountain, AToolCaughtOnItsWayHomeIsSeenAndStaysUnderTheFinger) {
    // The steps stand in the order in which the level reaches them, since each playUntilStep()
    // goes on from where the last one ended. A tool has two pictures, a thumbnail for its place at
    // home and another for use in the hand.
    const std::vector<std::tuple<int, const char*, const char*>> tools{
        {kBroomReady, "broom_thumb.png", "broom_use_1.png"},         {kNetReady, "net_thumb.png", "net_use.png"},
        {kFirstScrapeReady, "Scraper_thumb.png", "Scraper_use.png"}, {kFirstTileReady, "thumb50.png", "NewTile_1.png"},
        {kSecondTileReady, "thumb50.png", "NewTile_2.png"},          {kClothReady, "thumb.png", "use.png"},
    };
    for (const auto& [step, thumbnailFile, toolFile] : tools) {
        SCOPED_TRACE(toolFile);
        playUntilStep(step);
        host.wait(6);
        const Picture* thumbnail = host.picture(thumbnailFile);
        host.down(thumbnail->position());
        host.move({500, 750});
        host.up();
        host.wait(0.2);

        // The position is read afresh, because the thumbnail is on its way home by now.
        host.down(thumbnail->position());
        host.move({600, 700});
        // Longer than the rest of the way home would take, so a return that was still running
        // would have pulled the tool away from the finger.
        host.wait(2);

        EXPECT_TRUE(host.picture(toolFile)->visible());
        EXPECT_FALSE(thumbnail->visible());
        EXPECT_TRUE(standsAt(host.picture(toolFile), {600, 700}));
        // The finger has to be free again before the player goes on to the next tool.
        host.up();
    }
}

TEST_F(Fountain, AGermCaughtBeforeItsMarkerShowsLeavesNoMarkerBehind) {
    playUntilStep(kNetReady);
    snatch(host.picture("net_thumb.png"));
    host.move({396, 300});
    ASSERT_EQ(host.step(), kCarryingGerm);
    host.up();

    host.wait(5);
    // There are four germs and one has been caught, so three markers are left. A fourth would be
    // the late marker of the caught one.
    EXPECT_EQ(countSeen("Hand_Indicator.png"), 3);
    EXPECT_TRUE(standsAt(host.picture("net_thumb.png"), {237.972, 70.8}));
}

TEST_F(Fountain, ANetHeldAfterTheLastCatchLeavesWhenTheTowelComes) {
    const Picture* thumbnail = host.picture("net_thumb.png");
    // Three catches are left to the player, so that the fourth and last can be made by hand.
    playUntil([&] { return host.journal.timesOf("step 16").size() == 3; });
    host.wait(5);
    // The finger lifts at the very catch, so the net comes back with nothing left to do.
    host.down(thumbnail->position());
    // The net does not catch right under the finger, so the finger stops 100 to the right of the
    // germ and 110 below it.
    host.move(player.firstSeen("germs_%d.png")->position() + Point{100, -110});
    host.up();
    host.wait(5);
    host.down(thumbnail->position());
    host.move({500, 400});
    ASSERT_EQ(host.step(), kNetInHand);

    // The finger neither moves nor lifts, so the stage has to end without it and take the net
    // along.
    host.wait(6);
    EXPECT_EQ(host.step(), kTowelReady);
    EXPECT_FALSE(canBeSeen(host.picture("net_use.png")));
    EXPECT_FALSE(canBeSeen(thumbnail));
}

TEST_F(Fountain, TheCementRidesOnTheTrowelEvenIfThatIsSnatchedAsItComes) {
    const Picture* cement = host.picture("trowel_cement.png");
    for (const int step : {kCementReady, kCrackReady}) {
        playUntilStep(step);
        snatch(host.picture("trowel.png"));
        host.move({500, 600});
        host.wait(2);
        // The cement keeps 70 to the left of the finger and 50 below it: from 500, 600 that gives
        // 430, 550. A movement left over from its arrival would carry it away from there.
        EXPECT_TRUE(standsAt(cement, {430, 550}));
        EXPECT_EQ(cement->opacity(), engine::kOpaque);

        host.up();
        host.wait(1);
        EXPECT_TRUE(standsAt(cement, {260.507, 76.8}));
    }
}

TEST_F(Fountain, TheButterfliesKeepToTheirRounds) {
    playUntilStep(kFinished);
    const double opened = host.journal.timesOf("step 40").front();
    // Times count from the opening of the fountain, and only what remains is waited for, so the
    // moments asked for must come in rising order.
    const auto waitUntil = [&](double seconds) { host.wait(opened + seconds - host.now()); };
    const Picture* wanderer = host.picture("butterflly_4.png");

    // Its round takes 27 s; this is the far end of its tenth, and then the pause before the next.
    waitUntil(9 * 27 + 14.5);
    EXPECT_NEAR(wanderer->position().x, 440.5, 1);
    EXPECT_TRUE(wanderer->flipped());
    // One second into the eleventh round it still rests at its start, facing forward again, so ten
    // rounds have not shifted it.
    waitUntil(10 * 27 + 1);
    EXPECT_TRUE(standsAt(wanderer, {900.507, 200}));
    EXPECT_FALSE(wanderer->flipped());
    EXPECT_TRUE(standsAt(host.picture("butterflly_5.png"), {89.239, 325.2}));
    EXPECT_EQ(countSeen("butterflly_%d.png"), 8);
}

} // namespace
} // namespace rig
