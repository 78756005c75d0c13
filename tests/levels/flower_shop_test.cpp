/*
 * Checks the flower shop level by playing it with a simulated finger and reading the journal and
 * the pictures afterwards. A careful run through the whole plan is held against a timetable, and a
 * second run tries out every piece before each turn. The other tests go to one stage and act
 * faster or more clumsily than the plan does: they seize things as they appear, catch them on
 * their way back, or keep hold of them while a stage closes. Positions are compared after a wait
 * long enough for the movements to end.
 */
#include "levels/flower_shop.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Flower_Shop::Step;
using testing::IsEmpty;

constexpr Point kToolHome{325.408, 141.6};
constexpr Point kPageDown{972.62, 64.8};
// This is 500 to the right of the page-down button's place, off the screen, where the page-up
// button rests while it is not needed.
constexpr Point kPageUpWaits{1472.62, 662.4};

class FlowerShop : public LevelTest<4> {
protected:
    /// The panel's bouquet, which was made after the one that shows on a ring.
    const Picture* bouquet(std::size_t number) const {
        return host.picture(engine::numbered("left_bookey_%d.png", number), 1);
    }
    // Rings count from 0, and fillRings() relies on the first three being those of the bouquet
    // stage.
    const Picture* bouquetRing(std::size_t index) const { return host.picture("IndicatorRound.png", index); }

    void openBouquets() {
        playUntilStep(kBouquetChoice);
        // The panel has to be in place before turnPage() can tap its button at a fixed point.
        host.wait(2);
    }
    void turnPage() {
        host.tap(kPageDown);
        host.wait(1);
    }
    /// Grabs a thing the moment it shows, and takes it to a place in one move.
    void whisk(const Picture* thing, Point to) {
        // Time moves by the smallest step, so the thing is caught as early as possible, and at
        // once if it already shows. The loop ends only when the thing appears, so use it for
        // something that is sure to come.
        while (!canBeSeen(thing))
            host.wait(kOneStep);
        host.down(aimAt(thing));
        host.move(to);
        host.up();
    }
    /// The finger lifts at each hit, so the stage stays open until the next move.
    void fillRings(std::size_t firstBouquet) {
        // The three bouquets are consecutive and must be on the open page: fillRings(4) puts the
        // fourth, fifth and sixth on rings 0, 1 and 2.
        for (std::size_t i = 0; i < 3; ++i)
            whisk(bouquet(firstBouquet + i), bouquetRing(i)->position());
    }
};

// Each number is followed by a space, so countingFrom(0, 2) gives "0 1 2 " and the next part of
// the pattern can be joined straight on. If first is greater than last the result is empty.
std::string countingFrom(int first, int last) {
    std::string steps;
    for (int step = first; step <= last; ++step)
        steps += std::to_string(step) + ' ';
    return steps;
}

TEST_F(FlowerShop, IsDecoratedByCarefulPlay) {
    finish();

    // Page turns and choices repeat their pair of steps. The group 72 73 74 comes four times, once
    // for each screw driven, and 72 returns once more before the stage closes and 75 follows.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 " + countingFrom(0, 35) + countingFrom(40, 48) +
                                      "(49 48 ){4}59 (60 61 ){6}" + countingFrom(62, 71) + "(72 73 74 ){4}72 " +
                                      countingFrom(75, 100) + "(101 102 ){4}103"));
    // Distances are in seconds from the first entry to the second, and a negative one looks back.
    // Anchoring on a burst with its position picks out one moment among many entries of the same
    // step.
    const std::vector<Beat> beats{
        {"step 5000", 7, "sound tool_aayu.mp3"},
        {"step 5000", 8, "step 0"},
        {"step 1", 0, "sound button_touch123.mp3"},
        {"step 2", 0, "sound open_the_popup.mp3"},
        {"step 2", 1, "sound button_touch_Wood.mp3"},
        {"step 2", 1, "burst Gen_Par.plist 512.901 454.800 1.000"},
        {"step 2", 2, "sound tool_aayu.mp3"},
        {"step 18", 1, "burst Gen_Par.plist 42.000 528.000 0.250"},
        {"step 24", 2, "sound cheer.mp3"},
        {"step 40", 1, "burst Gen_Par.plist 985.240 520.800 0.250"},
        {"step 40", 2, "sound cheer.mp3"},
        {"step 49", 0.6, "sound tool_aayu.mp3"},
        {"step 49", 1, "step 48"},
        {"step 59", 0, "burst Gen_Par.plist 416.451 307.200 1.000"},
        {"step 59", 0, "sound Claping.mp3"},
        {"step 59", 2, "step 60"},
        {"burst Gen_Par.plist 219.042 627.600 0.500", 0.9, "step 60"},
        {"burst View_End.plist 219.042 625.200 0.500", 2, "sound open_the_popup.mp3"},
        {"burst View_End.plist 219.042 625.200 0.500", 3, "sound tool_aayu.mp3"},
        {"burst View_End.plist 219.042 625.200 0.500", 4.1, "step 62"},
        {"step 73", 0, "sound button_touch.mp3"},
        {"step 74", 0.5, "sound P043_screw_rotate.mp3"},
        {"burst Gen_Par.plist 341.634 430.800 0.500", -2, "step 74"},
        {"step 74", 2.5, "sound P043_screw_putdown.mp3"},
        {"step 74", 2.5, "step 72"},
        {"step 75", -1.6, "burst Gen_Par.plist 539.042 154.800 0.500"},
        {"step 81", 3.5, "sound cheer.mp3"},
        {"step 81", 4.5, "sound open_the_popup.mp3"},
        {"step 83", 0.5, "sound cream_squeez.mp3"},
        {"step 83", 2, "sound cream_squeez.mp3"},
        {"step 83", 4, "sound Pachhu_gayu.mp3"},
        {"step 83", 5, "sound tool_aayu.mp3"},
        {"step 99", 1, "sound P043_screw_rotate.mp3"},
        {"step 101", 3, "sound cheer.mp3"},
        {"burst Gen_Par.plist 777.916 218.400 0.500", 0.9, "step 101"},
        {"burst View_End.plist 512.000 384.000 1.000", 2, "sound cheer.mp3"},
        {"burst View_End.plist 512.000 384.000 1.000", 2, "step 103"},
    };
    expectBeats(host.journal, beats);
    // The glue is applied four times and each time is heard twice, as at 0.5 and 2 seconds after
    // step 83, which makes eight.
    EXPECT_EQ(host.journal.timesOf("sound cream_squeez.mp3").size(), 8U);
    for (const char* family : {"realing_%d.png", "right_%d.png", "left_%d.png", "glass_%d.png"})
        for (const Picture* part : host.pictures(family))
            EXPECT_EQ(part->opacity(), engine::kOpaque) << part->file();
    // firstSeen() yields the first visible picture of the family, so an earlier choice that still
    // showed would be found instead of the fifth.
    EXPECT_EQ(player.firstSeen("hanning_bookey_%d.png"), host.picture("hanning_bookey_5.png"));
    EXPECT_EQ(player.firstSeen("board_%d.png"), host.picture("board_5.png"));
    EXPECT_TRUE(canBeSeen(host.picture("flower_wall_stand.png")) && canBeSeen(host.picture("flower_stand_up.png")));
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(FlowerShop, NoToolIsDroppedBeforeItHasLeftItsHome) {
    // The capture keeps the plan's own takeTurn under the same name. Calling plan.takeTurn from
    // inside would reach this wrapper again and never end.
    plan.takeTurn = [this, takeTurn = plan.takeTurn](Player&) {
        host.wait(7);
        // Noted before anything is pressed, because picking up a tool can change the step that the
        // message should name.
        const int step = host.step();
        for (const Picture* piece : host.all<game::Piece>()) {
            if (!player.press(piece))
                continue;
            // Not every piece that can be pressed is a tool in play at this step, so only one that
            // is really in hand gets the nudge. That small move at its home must not count as a
            // hit or a drop.
            if (host.level()->toolInHand()) {
                player.nudge();
                EXPECT_TRUE(host.level()->toolInHand()) << piece->file() << " at step " << step;
            }
            player.lift();
            host.wait(1);
        }
        takeTurn(player);
    };
    playCarefully(player, plan, 9000);
}

TEST_F(FlowerShop, AGhostShowsOnlyWhileItsToolIsInHand) {
    playUntilStep(kDecoration2);
    host.wait(2);
    host.down(kToolHome);
    EXPECT_EQ(host.picture("right_2.png")->opacity(), 100);

    // Letting go at home is no hit, so the step stays and the ghost fades out again, while the
    // part placed before it keeps its full opacity.
    host.up();
    EXPECT_EQ(host.step(), kDecoration2);
    EXPECT_EQ(host.picture("right_2.png")->opacity(), 0);
    EXPECT_EQ(host.picture("right_1.png")->opacity(), engine::kOpaque);
}

TEST_F(FlowerShop, AToolThatIsCaughtInItsJumpAgainAndAgainEndsAtHome) {
    playUntilStep(kPane1);
    const Picture* tool = host.picture("glass_thumb.png");
    for (const char* pane : {"glass_1.png", "glass_2.png", "glass_3.png"}) {
        whisk(tool, host.picture(pane)->position());
        // Long enough for the jump home to begin but not to end, so the next whisk catches the
        // tool on its way. Three panes filled like this lead from kPane1 to kPane4.
        host.wait(0.4);
    }
    ASSERT_EQ(host.step(), kPane4);

    host.wait(2);
    EXPECT_TRUE(tool->visible());
    EXPECT_TRUE(standsAt(tool, kToolHome));
}

TEST_F(FlowerShop, APlaceThatIsFilledBeforeItsRingAppearsGetsNoRing) {
    playUntilStep(kPot1);
    // The pot is dropped as soon as it shows, before the ring for its place has come up.
    whisk(host.picture("1.png"), {84, 510});
    ASSERT_EQ(host.step(), kPot2);
    host.wait(3);
    // A late ring on the filled place would be the first one seen, so finding the second pot's
    // ring here shows that the first never got one.
    EXPECT_TRUE(standsAt(player.firstSeen("IndicatorRound.png"), {77.521, 400.8}));

    playUntilStep(kScrewdriverReady);
    whisk(host.picture("screwdriver.png"), {392, 486});
    ASSERT_EQ(host.step(), kScrewing);
    host.wait(2);
    EXPECT_TRUE(standsAt(player.firstSeen("IndicatorRound.png"), {727.437, 429.6}));
    EXPECT_FALSE(host.picture("screw.png", 4)->visible());
}

TEST_F(FlowerShop, TheSixthBouquetStandsLowerThanTheOthers) {
    openBouquets();
    turnPage();
    fillRings(4);
    host.wait(1.1);

    EXPECT_TRUE(standsAt(player.firstSeen("left_bookey_5.png"), {415.549, 387.6}));
    // The sixth stands at 344.8 and the fifth at 387.6, so it is 42.8 lower.
    EXPECT_TRUE(standsAt(player.firstSeen("left_bookey_6.png"), {529.127, 344.8}));
    EXPECT_EQ(host.step(), kBouquetChoice);
}

TEST_F(FlowerShop, TheBouquetsCanCloseWhileAPageIsTurning) {
    openBouquets();
    // Three turns lead from the page with bouquets 1 to 3 to the one with 10 to 12.
    for (int turn = 0; turn < 3; ++turn)
        turnPage();
    fillRings(10);
    // The press starts another page turn. The move of 5 further down is the first since the rings
    // were filled, so it closes the stage while that turn is still running.
    host.down(kPageDown);
    host.wait(0.3);
    ASSERT_EQ(host.step(), kBouquetBusy);
    host.journal.clear();
    host.move(kPageDown + Point{5, 0});
    host.up();

    host.wait(3);
    EXPECT_EQ(stepsTaken(host.journal), "59 60");
    EXPECT_TRUE(standsAt(host.picture("panel_dowen_button.png"), kPageDown));
    EXPECT_TRUE(standsAt(host.picture("panel_up_button.png"), kPageUpWaits));
}

TEST_F(FlowerShop, ABouquetCaughtOnItsWayBackStaysThereButLeavesWithThePanel) {
    openBouquets();
    turnPage();
    const Picture* stray = bouquet(4);
    whisk(stray, {100, 650});
    host.wait(0.1);
    // Taken before the second whisk moves the bouquet, because this point, and not its old slot,
    // is where it will return.
    const Point caughtAt = stray->position();
    whisk(stray, {800, 650});
    host.wait(1);
    EXPECT_TRUE(standsAt(stray, caughtAt));

    finish();
    EXPECT_FALSE(canBeSeen(stray));
}

TEST_F(FlowerShop, AScrewdriverHeldWhenItsStageEndsIsLetGoAndLeaves) {
    const Picture* screwdriver = host.picture("screwdriver.png");
    playUntil([&] { return host.journal.timesOf("step 74").size() == 4; });
    // Single steps of time find the first moment at which the screwdriver can be taken again after
    // the last screw, just before the stage ends.
    while (host.step() != kScrewdriverReady)
        host.wait(kOneStep);
    host.down(aimAt(screwdriver));
    host.move({400, 480});
    ASSERT_EQ(host.step(), kScrewdriverInHand);

    // The finger is not lifted, so the level itself has to take the screwdriver out of the hand
    // and send it off screen.
    host.wait(4);
    EXPECT_EQ(host.step(), kPort1);
    EXPECT_TRUE(standsAt(screwdriver, {1445.578, 150}));
    EXPECT_FALSE(host.picture("screw.png", 4)->visible());
}

} // namespace
} // namespace rig
