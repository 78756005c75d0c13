/*
 * Plays level 3 on a test host and checks its course, its timing and what happens to a tool held
 * at an awkward moment. One test plays to the end and compares the journal with expected steps and
 * delays. The others use the fixture to stop right after the last hit of a stage or at a given
 * step, then hold something while the level moves on or a piece is on its way home. Most of them
 * compare exact resting places, so a changed layout shows here.
 */
#include "levels/tree_planting.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Tree_Planting::Step;
using testing::IsEmpty;

constexpr Point kTray{138.817, 90};

class Planting : public LevelTest<3> {
protected:
    // Lets time pass without playing. There is no limit, so use it only for a step that the level
    // reaches by itself.
    void waitForStep(int step) {
        while (host.step() != step)
            host.wait(kOneStep);
    }

    /// Plays until a busy step has come so many times. The finger lifts at the last hit, so its stage stays open.
    void stopAtHit(int busyStep, std::size_t count) {
        // A type of its own, so that no other exception can satisfy the check below.
        struct Hit {};
        // The exception breaks off finish() in the middle of a gesture, at the moment the busy
        // step is entered for the given time.
        host.watch = [&] {
            if (host.step() == busyStep && host.journal.timesOf("step " + std::to_string(busyStep)).size() == count)
                throw Hit{};
        };
        EXPECT_THROW(finish(), Hit);
        // The watch refers to this call's parameters, so it has to go before they do. It would
        // also throw again at the next wait, as its condition may still hold.
        host.watch = nullptr;
        // The player was interrupted with its finger still down.
        host.up();
    }

    /// Picks something up, and keeps it high in the sky.
    void hold(const Picture* handle) {
        host.down(aimAt(handle));
        host.move({900, 740});
        ASSERT_TRUE(host.level()->toolInHand());
    }

    std::vector<Point> ringsSeen() const {
        std::vector<Point> places;
        for (const Picture* ring : host.pictures("Round.png"))
            if (canBeSeen(ring))
                places.push_back(ring->position());
        return places;
    }
};

// In the pattern, (0 1 2 ){3}0 (1 0 )* stands for three rounds of tool ready, in hand and digging,
// then ready again, then any number of pick-ups that hit nothing. The later groups read the same
// way, with five rounds for the beds.
TEST_F(Planting, BloomsByCarefulPlay) {
    finish();
    host.wait(1);

    // A finished group's tool comes back until the next one's turn.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 (0 1 2 ){3}0 (1 0 )*(3 4 5 ){3}3 (4 3 )*(6 7 8 ){3}6 (7 6 )*"
                                      "(9 10 11 ){3}9 (10 9 )*(12 13 )+(14 15 16 ){5}14 (15 14 )*"
                                      "(17 18 19 ){5}17 (18 17 )*(20 21 22 ){5}20 (21 20 )*(23 24 )+"
                                      "(25 26 27 ){3}25 28 13 12"));
    // A negative delay looks back from its event: the ticking has to start 10.1 s before step 28.
    // This pins down what leads up to an event when the time since the previous step depends on
    // the play.
    const std::vector<Beat> beats{
        {"step 2", 1.5, "sound garden_shovel_hit_after_covering_sand.mp3"},
        {"step 2", 2, "burst ShovelSand.plist 182.084 501.600 1.000"},
        {"step 2", 4.5, "burst Gen_Par.plist 176.676 500.400 0.250"},
        {"step 2", 4.6, "step 0"},
        {"step 5", 0.5, "sound garden_shovel_hit_after_covering_sand.mp3"},
        {"step 5", 2, "burst ShovelSand.plist 279.437 513.600"},
        {"step 6", -2.1, "sound Pachhu_gayu.mp3"},
        {"step 6", -1.1, "sound tool_aayu.mp3"},
        {"step 8", 1, "burst Gen_Par.plist 176.676 500.400 0.250"},
        {"step 8", 1.1, "step 6"},
        {"step 11", 0.5, "sound garden_shovel_hit_after_covering_sand.mp3"},
        {"step 13", 0, "loop shower_1.mp3"},
        {"step 14", 1, "sound Pachhu_gayu.mp3"},
        {"step 14", 7, "sound timer_clock_tick_loop12.mp3"},
        {"step 14", 15, "sound particles_sparkle12.mp3"},
        {"step 14", 16, "sound tool_aayu.mp3"},
        {"step 16", 2, "burst ShovelSand.plist 230.760 259.200"},
        {"step 16", 4.5, "burst Gen_Par.plist 225.352 250.800 0.250"},
        {"step 19", 1, "sound button_touch_Wood.mp3"},
        {"step 19", 1.1, "step 17"},
        {"step 22", 2, "burst ShovelSand.plist 321.803 267.600"},
        {"step 22", 4.6, "step 20"},
        {"step 25", 7, "sound tool_aayu.mp3"},
        {"step 27", 2.5, "burst Gen_Par.plist 385.803 246.000 0.250"},
        {"step 27", 3.6, "step 25"},
        {"step 28", -10.1, "sound timer_clock_tick_loop12.mp3"},
        {"step 28", -1.1, "sound tool_aayu.mp3"},
        {"burst View_End.plist", -3, "step 13"},
        {"burst View_End.plist", -2, "burst Gen_Par.plist 100.958 122.400 0.500"},
    };
    expectBeats(host.journal, beats);
    // Only the upper row sparkles again once all five beds are watered.
    EXPECT_EQ(host.journal.timesOf("burst Gen_Par.plist 711.211 242.400").size(), 2U);
    EXPECT_EQ(host.journal.timesOf("burst Gen_Par.plist 599.437 80.400").size(), 1U);
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Planting, TheStartButtonBringsTheShovelAndRingsThatStandStill) {
    host.wait(2);
    host.tap(host.picture("butoon.png")->position());
    // The angle is read right after the tap and again 1 s later; a ring that turned would give two
    // different values.
    const float turned = host.picture("Round.png")->rotation();
    host.wait(1);

    EXPECT_TRUE(standsAt(host.picture("shovel_thumb.png"), kTray));
    EXPECT_EQ(ringsSeen().size(), 3U);
    EXPECT_EQ(host.picture("Round.png")->rotation(), turned);
}

TEST_F(Planting, AShovelHeldWhenTheCartComesIsLetGoAndItsThumbnailIsSeen) {
    // The third hit is the last hole of this stage, so the level now moves on by itself, and the
    // shovel picked up next is still held when it does.
    stopAtHit(kDiggingTreeHole, 3);
    waitForStep(kTreeHolesReady);
    hold(host.picture("shovel_thumb.png"));
    host.wait(7);

    EXPECT_EQ(host.step(), kHeapsReady);
    EXPECT_FALSE(host.picture("shovel_use.png")->visible());
    EXPECT_TRUE(canBeSeen(host.picture("shovel_thumb.png")));
}

TEST_F(Planting, ASaplingHeldWhenItsStageEndsIsLetGo) {
    stopAtHit(kPlantingSapling, 3);
    waitForStep(kSaplingsReady);
    hold(host.picture("seed_tree_plate.png"));
    EXPECT_TRUE(canBeSeen(host.picture("seed_tree_plate.png")));
    host.wait(4.5);

    EXPECT_EQ(host.step(), kSoilReady);
    // Three saplings are planted. Index 3 is the fourth picture of this name, which must not stay
    // behind.
    EXPECT_FALSE(host.picture("seed_tree_use.png", 3)->visible());
}

TEST_F(Planting, ALoadedShovelCaughtOnItsWayBackKeepsItsLoadAndItsPlace) {
    struct Carry {
        int step;
        std::size_t load;
        Point shovelRests, loadRests;
    };
    const Picture* shovel = host.picture("shovel_use.png");
    // The load is given by its index among the heaps. Both stages run in one game, so they have to
    // stay in this order.
    for (const Carry& carry : {Carry{kCartingSand, 0, {313.634, 576}, {275.775, 514.8}},
                               Carry{kReturningSoil, 3, {367.775, 260.4}, {332.62, 201.6}}}) {
        const Picture* load = host.picture("shovel_hole_sand.png", carry.load);
        playUntilStep(carry.step);
        host.wait(3);
        hold(shovel);
        host.up();
        // Long enough for the shovel to set off, too short for it to arrive.
        host.wait(0.2);

        hold(shovel);
        // If the way home were still running, it would draw the shovel or its load away from the
        // finger within this second.
        host.wait(1);
        EXPECT_TRUE(standsAt(shovel, {900, 740}));
        // While held, the load hangs 30 to the left of and 60 below the shovel: 900 - 30 = 870 and
        // 740 - 60 = 680.
        EXPECT_TRUE(standsAt(load, {870, 680}));

        host.up();
        host.wait(0.6);
        EXPECT_EQ(host.step(), carry.step);
        EXPECT_TRUE(standsAt(shovel, carry.shovelRests));
        EXPECT_TRUE(standsAt(load, carry.loadRests));
    }
}

TEST_F(Planting, ABedDugBeforeItsRingShowsGetsNone) {
    playUntilStep(kBedsReady);
    const Picture* thumbnail = host.picture("shovel_thumb.png");
    // The shovel is taken at the first moment it can be seen, ahead of the rings.
    while (!canBeSeen(thumbnail))
        host.wait(kOneStep);
    hold(thumbnail);
    host.move({255, 320});
    ASSERT_EQ(host.step(), kDiggingBed);

    host.wait(2);
    // There are five beds. The one already being dug gets no ring, which leaves four.
    EXPECT_EQ(ringsSeen().size(), 4U);
}

TEST_F(Planting, APluckerHeldAfterTheLastWormLeavesTheHandForGood) {
    const Picture* plucker = host.picture("plucker_use.png");
    stopAtHit(kPlucking, 3);
    waitForStep(kPluckerReady);
    hold(plucker);
    // The finger is still down all this time, so it is the level that takes the plucker away.
    host.wait(2.6);
    EXPECT_FALSE(plucker->visible());
    EXPECT_FALSE(host.level()->toolInHand());

    host.up();
    // Pressing where the plucker was must not pick it up again, which would change the step.
    host.down(aimAt(plucker));
    EXPECT_EQ(host.step(), kPluckerReady);
}

TEST_F(Planting, AFlowerCaughtOnItsWayHomeStaysUnderTheFingerWithoutItsIndicator) {
    playUntilStep(kFlowers);
    const Picture* flower = host.picture("blue_flower_1.png", 1);
    const Picture* indicator = host.picture("round_indicator.png", 5);
    // The first pause ends while the flower is still on its way, so the second round catches it in
    // flight. The second pause lets it arrive, and only then may the indicator be back.
    for (const double pause : {0.2, 0.6}) {
        host.down(flower->position());
        host.move({900, 600});
        host.wait(1);
        EXPECT_TRUE(standsAt(flower, {900, 600}));
        EXPECT_FALSE(indicator->visible());
        host.up();
        host.wait(pause);
    }
    EXPECT_TRUE(standsAt(flower, {659.831, 422.4}));
    EXPECT_TRUE(indicator->visible());
}

} // namespace
} // namespace rig
