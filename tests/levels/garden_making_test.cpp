/*
 * Tests the garden level, first by letting the plan play it to the end and then by catching or
 * holding tools at awkward moments. The full play is judged by its journal: the order of the
 * steps, and sounds and bursts at set times after them. The other tests let the plan reach a step
 * and then move the finger themselves. Their waits decide how far an animation has come when the
 * finger acts, so a changed duration can change what a test covers.
 */
#include "levels/garden_making.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Garden_Making::Step;
using testing::ElementsAre;
using testing::IsEmpty;

using Garden = LevelTest<1>;

TEST_F(Garden, IsRestoredByCarefulPlay) {
    finish();

    // A tool may be put down and picked up again, and a finished group's tool comes back until the next one's turn.
    EXPECT_THAT(
        stepsTaken(host.journal),
        testing::MatchesRegex("5000 (0 1 2 ){3}0 (1 0 )*(3 4 5 ){3}3 (4 3 )*(6 7 8 ){3}6 (7 6 )*(9 10 11 ){3}9 "
                              "12 13 (14 15 )+16 (17 18 )+19 20 21 22 23 24 25 26 27 28 29 (30 31 32 ){3}30 "
                              "(33 34 35 ){4}33 (34 33 )*(36 37 38 ){4}36 (40 41 )+42 43 44 45 46 (47 48 )+49 50"));
    // A beat names a journal entry, a delay in seconds and the entry expected then: step 0 must
    // come 4 seconds after step 2.
    const std::vector<Beat> beats{
        {"step 2", 2.5, "sound art_paper_scissors.mp3"},
        {"step 2", 3, "burst Gen_Par.plist 138.817 420.000 0.500"},
        {"step 2", 4, "step 0"},
        {"step 5", 0.5, "sound WoodCutting.mp3"},
        {"step 8", 0.5, "sound mechanical.mp3"},
        {"step 8", 1.5, "sound mechanical.mp3"},
        {"step 11", 0.5, "burst TreeSand_Particle.plist"},
        {"step 12", 6.9, "burst indication_particle.plist 958.676 266.400"},
        {"step 13", 1, "burst Gen_Par.plist 654.423 212.400 1.000"},
        {"step 13", 3.1, "step 14"},
        {"step 15", 0, "loop clean_floor.mp3"},
        {"step 15", 1, "burst broomDust15.plist"},
        {"step 16", 1, "sound cheer.mp3"},
        {"step 21", 0.5, "sound splash_on_water.mp3"},
        {"step 21", 4.1, "step 22"},
        {"step 24", 2.5, "burst Gen_Par.plist 192.000 124.800 0.250"},
        {"step 26", 1, "burst ShovelSand.plist 161.352 142.800"},
        {"step 35", 1, "sound stone_place.mp3"},
        {"step 42", 1, "burst Gen_Par.plist 529.127 265.200 1.000"},
        {"step 47", 2, "sound timer_clock_tick_loop12.mp3"},
        {"step 47", 10, "sound particles_sparkle12.mp3"},
        {"step 48", 0, "sound machine_button.mp3"},
        {"step 50", 4, "burst View_End.plist 384.000 512.000 1.000"},
    };
    expectBeats(host.journal, beats);
    // Ticks start 2 seconds into step 47 and the sparkle comes at 10, which fits eight ticks a
    // second apart, from 2 to 9.
    EXPECT_EQ(host.journal.timesOf("sound timer_clock_tick_loop12.mp3").size(), 8U);
    EXPECT_EQ(host.picture("magic_wand_bg1.png")->opacity(), engine::kOpaque);
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Garden, AToolCaughtOnItsWayHomeIsSeenAndStaysUnderTheFinger) {
    playUntilStep(kCanReady);
    host.wait(4);
    const Picture* thumbnail = host.picture("water_can_thumb.png");
    const Picture* can = host.picture("water_can_use.png");
    host.down(thumbnail->position());
    host.move({100, 500});
    // Letting go here sends the can home. After 0.2 seconds it is still on its way, so the next
    // press must take its position anew.
    host.up();
    host.wait(0.2);

    host.down(thumbnail->position());
    host.move({60, 400});
    // A homeward move that was still running would carry the can away from (60, 400) during this
    // wait.
    host.wait(2);

    EXPECT_TRUE(can->visible());
    EXPECT_FALSE(thumbnail->visible());
    EXPECT_TRUE(standsAt(can, {60, 400}));
}

TEST_F(Garden, AShovelHeldWhenItsStageEndsIsLetGoAndComesBackForTheStoneHoles) {
    const Picture* shovel = host.picture("shovel_2.png");
    // Step 32 marks a filled tree hole. After the third, the level returns to the ready step once
    // more before the plucker's turn, and the shovel is taken in that gap.
    playUntil([&] { return host.journal.timesOf("step 32").size() == 3; });
    while (host.step() != kTreeHolesReady)
        host.wait(kOneStep);
    host.down(aimAt(shovel));
    host.move({5, 400});
    ASSERT_EQ(host.step(), kShovelOverTreeHoles);

    // The finger is not lifted, so it is the level that must take the shovel away.
    host.wait(4);
    EXPECT_EQ(host.step(), kPluckerReady);
    EXPECT_TRUE(standsAt(shovel, {1213.916, 249.6}));

    playUntilStep(kStoneHolesReady);
    // The place is 500 to the left of the waiting place: 1213.916 - 500 = 713.916, at the same
    // height.
    EXPECT_TRUE(standsAt(shovel, {713.916, 249.6}));
}

TEST_F(Garden, AToolCaughtWhileItSlidesInComesToRestAtItsPlace) {
    playUntilStep(kFirstScoopReady);
    const Picture* bucket = host.picture("water_bucket_thumb.png");
    // Single steps stop the slide at the first moment the bucket shows, long before it rests.
    while (!canBeSeen(bucket))
        host.wait(kOneStep);
    host.down(aimAt(bucket));
    host.move({60, 600});
    ASSERT_EQ(host.step(), kFirstScoopInHand);
    host.up();

    host.wait(2);
    EXPECT_TRUE(standsAt(bucket, {98.253, 84}));
    EXPECT_EQ(bucket->rotation(), 0);
}

TEST_F(Garden, TheBroomIsHeardFromItsFirstStrokeAndAPileTakes49) {
    playUntilStep(kBroomReady);
    const Picture* pile = host.picture("dust_3.png");
    const Point overPile = pile->position() + Point{0, 160};
    ASSERT_TRUE(player.pickUp(host.picture("broom_use_1.png")));
    EXPECT_THAT(host.speaker.loops(true), IsEmpty());

    // These are strokes 1 to 48. The sideways offset alternates between 1 and 0, so that two moves
    // in a row differ.
    for (int stroke = 1; stroke < 49; ++stroke)
        host.move(overPile + Point{static_cast<float>(stroke % 2), 0});
    EXPECT_THAT(host.speaker.loops(true), ElementsAre("towel_use.mp3"));
    // Counted from 255, 48 strokes of 5 leave 15. The pile is parked by the next stroke, without
    // fading to nothing first.
    EXPECT_EQ(pile->opacity(), 15);

    host.move(overPile + Point{5, 0});
    EXPECT_TRUE(standsAt(pile, game::kParked));
    host.up();
    EXPECT_THAT(host.speaker.loops(), IsEmpty());
}

} // namespace
} // namespace rig
