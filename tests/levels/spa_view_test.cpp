/*
 * Plays level 7 on a test host and checks what it shows and plays, and when. The first test plays
 * the treatment to its end and compares the journal of steps, sounds and bursts with expected
 * delays. The others play up to a chosen step and then steer the finger themselves, often in the
 * short time before a ring appears or while a piece is still moving. Waits count simulated
 * seconds, so the timing is the same on every run.
 */
#include "levels/spa_view.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Spa_View::Step;
using testing::ElementsAre;
using testing::IsEmpty;

class Spa : public LevelTest<7> {
protected:
    /// Puts the finger on a thumbnail as soon as it slides into sight.
    void snatch(const char* file) {
        // Time goes on one step at a time, so the finger lands as early as it can. The loop has no
        // limit, so call this only when the thumbnail is due. The finger stays down for the caller
        // to move.
        const Picture* thumbnail = host.picture(file);
        while (!canBeSeen(thumbnail))
            host.wait(kOneStep);
        host.down(aimAt(thumbnail));
    }
};

TEST_F(Spa, CarefulPlayGivesTheWholeTreatment) {
    finish();

    // The pattern has to match the whole list. Steps 11 to 13 come twice, once for each place that
    // takes ointment, and (12 11 )* allows further pick-ups of the tube that hit nothing.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 0 1 2 3 4 5 6 7 8 9 10 (11 12 13 ){2}11 (12 11 )*14 15 16 17 18 19 20 "
                                      "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35"));
    // A beat names an event, a delay in seconds and what has to happen then: step 23 is followed
    // by the ticking after 1.5 s, the sparkle after 9.5 s and step 24 after 10.6 s.
    const std::vector<Beat> beats{
        {"step 5000", 5, "step 0"},
        {"step 2", 1, "sound splash_on_water.mp3"},
        {"step 2", 1.1, "step 3"},
        {"step 4", 0, "loop towel.mp3"},
        {"step 5", 1, "burst Gen_Par.plist 502.986 303.600 1.000"},
        {"step 5", 2, "sound Pachhu_gayu.mp3"},
        {"step 5", 3, "sound tool_aayu.mp3"},
        {"step 7", 1, "sound box_dress_up_sticker_placed.mp3"},
        {"step 7", 2.1, "step 8"},
        {"step 9", 0, "sound box_dress_up_sticker_placed.mp3"},
        {"step 9", 1.5, "burst Gen_Par.plist 505.690 278.400 0.250"},
        {"step 11", 2, "burst Gen_Par.plist 502.986 303.600 1.000"},
        {"step 13", 0.5, "sound P021_squeeze_cream.mp3"},
        {"step 13", 3, "burst Gen_Par.plist 480.451 444.000 0.250"},
        {"step 13", 3, "step 11"},
        {"step 16", 1, "sound Pachhu_gayu.mp3"},
        {"step 16", 2, "sound tool_aayu.mp3"},
        {"step 17", 0, "loop cream.mp3"},
        {"step 18", 1, "burst Gen_Par.plist 505.690 308.400 1.000"},
        {"step 20", 1, "sound button_touch_Wood.mp3"},
        {"step 20", 1.1, "step 21"},
        {"step 23", 1.5, "sound timer_clock_tick_loop12.mp3"},
        {"step 23", 9.5, "sound particles_sparkle12.mp3"},
        {"step 23", 10.6, "step 24"},
        {"step 25", 1, "burst Gen_Par.plist 421.859 343.200 0.250"},
        {"step 25", 2.1, "step 26"},
        {"step 27", 1, "burst Gen_Par.plist 597.634 340.800 0.250"},
        {"step 27", 3, "sound tool_aayu.mp3"},
        {"step 28", 0, "loop shower_1.mp3"},
        {"step 29", 1, "burst Gen_Par.plist 504.789 304.800 1.000"},
        {"step 31", 1, "burst Gen_Par.plist 504.789 304.800 1.000"},
        {"step 33", 1, "sound button_touch_Wood.mp3"},
        {"step 33", 6, "burst Gen_Par.plist 501.183 306.000 1.000"},
        {"step 34", 0, "loop brush_brushing_hair.mp3"},
        {"step 35", 2, "burst View_End.plist 384.000 512.000 1.000"},
    };
    expectBeats(host.journal, beats);
    EXPECT_EQ(host.journal.timesOf("sound pimple_squezz_and_pop.mp3").size(), 6U);
    // The first eyebrow to go sparkles then, and again with the other when the meter is full.
    EXPECT_EQ(host.journal.timesOf("burst Gen_Par.plist 414.648 415.200 0.250").size(), 2U);
    EXPECT_EQ(host.journal.timesOf("burst Gen_Par.plist 581.409 416.400 0.250").size(), 1U);

    for (const char* gone : {"face_maskdust.png", "nose_mask_face_image.png", "Pimple12.png", "face_injery_%d.png",
                             "ointment_cream.png", "eyebrow_right%d.png", "face_mask.png", "water_dropes.png",
                             "smoke_%d.png", "Round.png", "Hand_Indicator.png", "progressbar_back.png"})
        EXPECT_EQ(player.firstSeen(gone), nullptr) << gone;
    EXPECT_EQ(host.picture("blush_use.png")->opacity(), engine::kOpaque);
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Spa, TheStartButtonBringsInTheBowlTheSpongeAndTheMeterOnce) {
    host.wait(1);
    host.tap(host.picture("butoon.png")->position());

    // Looks 1 s and then 6 s after the tap. One look could not tell pieces that have arrived from
    // pieces that are passing through or come in a second time.
    for (const double seconds : {1, 5}) {
        host.wait(seconds);
        EXPECT_TRUE(standsAt(host.picture("water_bowel.png"), {906.817, 162}));
        EXPECT_TRUE(standsAt(host.picture("sponge_use.png"), {846.423, 105.6}));
        EXPECT_TRUE(standsAt(host.picture("progressbar_back.png"), {35.155, 384}));
    }
}

TEST_F(Spa, TheWetSpongeIsHeardFromItsFirstStrokeAndGoesBackIntoTheBowl) {
    playUntilStep(kWetSpongeReady);
    const Picture* sponge = host.picture("sponge_use.png");
    ASSERT_TRUE(player.pickUp(sponge));
    // No loop after the pick-up and one after the first move: the stroke starts the sound, not the
    // grip.
    EXPECT_THAT(host.speaker.loops(true), IsEmpty());
    host.move({500, 300});
    EXPECT_THAT(host.speaker.loops(true), ElementsAre("towel.mp3"));

    host.up();
    host.wait(0.5);
    EXPECT_THAT(host.speaker.loops(), IsEmpty());
    // This is about 16 to the right of the bowl's own place and 37 above it, no longer the spot at
    // 846.423, 105.6 where the sponge first came in.
    EXPECT_TRUE(standsAt(sponge, {923.042, 199.2}));
}

TEST_F(Spa, AStripOrSliceCaughtOnItsWayHomeLandsInSight) {
    struct Case {
        int step;
        const char* thumbnail;
        const Picture* piece;
        Point lands;
    };
    // The pieces are looked up before any play, so they have to exist from the start of the level.
    // The cases follow the order of the steps, since one game runs through all three.
    for (const auto& [step, file, piece, lands] : {
             Case{kStripReady, "nose_mask_thumb.png", host.picture("nose_mask_use.png"), {502.986, 277.2}},
             Case{kFirstSliceReady, "cuccumber_thmb.png", host.picture("cuccumber_use.png", 0), {420.056, 349.2}},
             Case{kSecondSliceReady, "cuccumber_thmb.png", host.picture("cuccumber_use.png", 1), {589.93, 349.2}},
         }) {
        SCOPED_TRACE(step);
        playUntilStep(step);
        host.wait(3);
        const Picture* thumbnail = host.picture(file);
        host.down(thumbnail->position());
        host.move({900, 600});
        host.up();

        // No wait stands between lifting the finger and this press, so the thumbnail is caught
        // before it has got home.
        host.down(thumbnail->position());
        EXPECT_TRUE(thumbnail->visible());
        // The finger stops 20 to the right of and 20 above the landing place. The piece still has
        // to end on the exact place, not under the finger.
        host.move(lands + Point{20, 20});
        host.up();
        host.wait(2);
        EXPECT_TRUE(piece->visible());
        EXPECT_TRUE(standsAt(piece, lands));
    }
}

TEST_F(Spa, ATargetReachedBeforeItsRingComesUpIsLeftWithoutOne) {
    playUntilStep(kStripReady);
    // The strip reaches the nose before the ring is up. A ring that came up afterwards would have
    // nobody left to remove it and would still show at the next stage.
    snatch("nose_mask_thumb.png");
    host.move({503, 277});
    playUntilStep(kRemoverReady);
    EXPECT_EQ(player.firstSeen("Round.png"), nullptr);

    snatch("pimple_remover_thumb.png");
    // One of the six pimples lies at this offset from the picture's centre. It is touched before
    // its ring appears, so only the other five may get one.
    host.move(host.picture("Pimple12.png")->position() + Point{110, -83});
    host.wait(2);
    EXPECT_EQ(std::ranges::count_if(host.pictures("Round.png"), canBeSeen), 5);
}

TEST_F(Spa, TheOintmentHeldWhenThePluckerTakesOverIsLetGoAndLeaves) {
    // The second step 13 is the last place to be treated. From here the stage ends by itself,
    // while the tube can still be picked up.
    playUntil([&] { return host.journal.timesOf("step 13").size() == 2; });
    const Picture* tube = host.picture("ointment_use.png");
    snatch("ointment_thumb12.png");
    host.move({200, 400});
    ASSERT_EQ(host.step(), kOintmentInHand);

    host.wait(3.5);
    EXPECT_EQ(host.step(), kPluckerReady);
    // The next stage is timed from that last hit and comes 5.6 s later, give or take two time
    // steps, although the tube was in hand meanwhile.
    EXPECT_NEAR(host.journal.timesOf("step 14").at(0) - host.journal.timesOf("step 13").at(1), 5.6, 2 * kOneStep);
    // The screen is 1024 wide, so 1394 is beyond its right edge.
    EXPECT_TRUE(standsAt(tube, {1394.197, 154.8}));
    EXPECT_TRUE(standsAt(host.picture("ointment_thumb12.png"), {1394.197, 154.8}));
}

TEST_F(Spa, TheShowerTurnsTheMaskIntoDropsIn245Strokes) {
    playUntilStep(kShowerReady);
    snatch("shower_thumb.png");
    EXPECT_THAT(host.speaker.loops(true), ElementsAre("shower_1.mp3"));
    const Picture* mask = host.picture("face_mask.png");
    const Picture* drops = host.picture("water_dropes.png");

    // Each move changes x between 650 and 651, so every one is a real stroke. The 244 strokes here
    // take one level each from the mask, 255 - 244 = 11, and give one each to the drops.
    for (int stroke = 1; stroke < 245; ++stroke)
        host.move({650 + static_cast<float>(stroke % 2), 300});
    EXPECT_EQ(mask->opacity(), 11);
    EXPECT_EQ(drops->opacity(), 244);

    // The last stroke does not take just one more level: the mask goes from 11 straight to 0 and
    // the drops from 244 to fully opaque.
    host.move({655, 300});
    EXPECT_EQ(host.step(), kTowelReady);
    EXPECT_EQ(mask->opacity(), 0);
    EXPECT_EQ(drops->opacity(), engine::kOpaque);
}

} // namespace
} // namespace rig
