/*
 * Tests the parrot level with one full careful play and then with rougher handling: tools let go
 * and grabbed again, held past the end of their stage, or used before the markers appear. The plan
 * plays up to the step of interest, after which the test drives the finger itself. The fixture's
 * waiting helpers advance time in single steps, so a test can act at the first moment a condition
 * holds. Results are read from the journal, from the loops still sounding and from where pictures
 * stand.
 */
#include "levels/parrot_view.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Parrot_View::Step;
using testing::ElementsAre;
using testing::IsEmpty;

class Parrot : public LevelTest<6> {
protected:
    // Lets time pass without playing, and returns at once if the step is already there. It has no
    // limit, so the step must be one that the level reaches by itself.
    void waitForStep(int step) {
        while (host.step() != step)
            host.wait(kOneStep);
    }

    /// Puts the finger on a tool as soon as its edge comes into view.
    void snatch(const char* file) {
        while (!canBeSeen(host.picture(file)))
            host.wait(kOneStep);
        // aimAt is used because the picture's own position may still lie outside the view. The
        // finger stays down for the caller to move or lift.
        host.down(aimAt(host.picture(file)));
    }

    /// The rings and the small hands that show.
    std::vector<const Picture*> markersSeen() const {
        std::vector<const Picture*> seen = host.all<Picture>();
        // The condition names what to drop. Scale tells the hands apart: a visible hand at 0.5 is
        // kept, one at 1 is not.
        std::erase_if(seen, [](const Picture* picture) {
            const bool smallHand = picture->file() == "Hand_Indicator.png" && picture->scale().x < 1;
            return !(smallHand || picture->file() == "Round.png") || !canBeSeen(picture);
        });
        return seen;
    }
};

TEST_F(Parrot, IsNursedByCarefulPlay) {
    finish();

    // A finished group's tool comes back until the next one's turn.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 0 1 (2 3 4 ){4}2 (5 6 7 ){3}5 8 9 (10 11 )+(12 13 14 ){3}12 "
                                      "15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34"));
    const std::vector<Beat> beats{
        {"step 5000", 7.5, "step 0"},
        {"step 1", 0, "loop washing-machine-3.mp3"},
        {"step 1", 0, "sound machine_button.mp3"},
        {"step 2", 0, "sound Leaf.mp3"},
        {"step 2", 1, "burst Gen_Par.plist 409.239 427.200 1.000"},
        {"step 2", 2, "sound Pachhu_gayu.mp3"},
        {"step 2", 3, "sound tool_aayu.mp3"},
        {"step 4", 0.5, "sound Leaf.mp3"},
        {"step 4", 1.5, "sound Leaf.mp3"},
        {"step 4", 3, "step 2"},
        {"step 7", 1, "sound art_paper_scissors.mp3"},
        {"step 7", 2, "burst Gen_Par.plist 272.225 211.200 0.500"},
        {"step 7", 2.5, "step 5"},
        {"step 9", 0, "sound button_touch123.mp3"},
        {"step 10", 1, "sound fire_off.mp3"},
        {"step 10", 2, "burst Gen_Par.plist 513.803 688.800 1.000"},
        {"step 12", 1, "burst Gen_Par.plist 403.831 404.400 1.000"},
        {"step 14", 0.5, "sound P021_squeeze_cream.mp3"},
        {"step 14", 3, "step 12"},
        {"step 17", 1.1, "step 18"},
        {"step 19", 1.51, "sound button_touch_Wood.mp3"},
        {"step 19", 2.35, "step 20"},
        {"step 21", 2.25, "burst Gen_Par.plist 324.507 390.000 0.500"},
        {"step 21", 4.85, "step 22"},
        {"step 24", 1.5, "burst Gen_Par.plist 322.704 386.400 0.500"},
        {"step 26", 1.5, "sound timer_clock_tick_loop12.mp3"},
        {"step 26", 9.5, "burst Gen_Par.plist 328.113 391.200 0.500"},
        {"step 28", 0.5, "sound eye_drop.mp3"},
        {"step 28", 1.5, "sound eye_drop.mp3"},
        {"step 28", 2.5, "burst Gen_Par.plist 439.887 642.000 0.250"},
        {"step 30", 1, "burst Gen_Par.plist 439.887 636.000 0.500"},
        {"step 32", 1, "sound maker_eating_cake.mp3"},
        {"step 32", 2, "burst Gen_Par.plist 520.113 574.800 0.250"},
        {"step 34", 0.5, "sound drink_syrup.mp3"},
        {"step 34", 3.5, "burst View_End.plist 384.000 512.000 1.000"},
    };
    expectBeats(host.journal, beats);
    // The twigs end with the leaves' burst again, beside their own.
    EXPECT_EQ(host.journal.timesOf("burst Gen_Par.plist 409.239 427.200").size(), 2U);

    // firstSeen gives nullptr when no picture of that name shows, so a single leftover fails the
    // test and is named in the message.
    for (const char* ailment :
         {"leaf_0%d.png", "branches_%d.png", "roof_0%d.png", "lump.png", "dust_1%d.png", "ointment_injery_%d.png",
          "stiches_ani_%d.png", "jel_cream.png", "red_eye.png", "Eyewater.png"})
        EXPECT_EQ(player.firstSeen(ailment), nullptr) << ailment;
    EXPECT_THAT(markersSeen(), IsEmpty());
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Parrot, TheStartButtonBringsTheFirstToolsInOnce) {
    host.wait(1);
    host.tap(host.picture("butoon.png")->position());
    // The second look comes 1 + 8 = 9 seconds after the tap and 10 after the start. That is past
    // the 7.5 seconds at which step 0 comes in the full play, so a second arrival would have
    // shifted the tools by then.
    for (const double seconds : {1, 8}) {
        host.wait(seconds);
        EXPECT_TRUE(standsAt(host.picture("progressbar_back.png"), {991.55, 385.2}));
        EXPECT_TRUE(standsAt(host.picture("thumb_tray.png"), {136.113, 63.6}));
        EXPECT_TRUE(standsAt(host.picture("brover_thumb.png"), {136.113, 92.4}));
    }
}

TEST_F(Parrot, ANeedleLetGoAndSnatchedAgainLandsOnItsPlaceAndAnyTapSews) {
    playUntilStep(kNeedleReady);
    const Picture* needle = host.picture("Soy.png");
    host.down(needle->position());
    host.move({900, 700});
    host.up();
    // No time passes between letting go and this press, so the needle is caught just as its way
    // home begins.
    host.down(needle->position());
    host.move({465, 442});
    host.up();

    host.wait(1.2);
    EXPECT_TRUE(standsAt(needle, {484.056, 428.4}));
    // The tap is far from the needle at (484, 428), which shows that sewing does not depend on
    // where the finger lands.
    host.tap({900, 100});
    EXPECT_EQ(host.step(), kFirstPass);
}

TEST_F(Parrot, AToolHeldWhenItsStageEndsIsLetGoAndLeavesWithTheTray) {
    struct Stage {
        const char* handle;
        std::size_t hits;
        int ready, next;
        Point waitingPlace;
    };
    // The rows follow the order of play, because one level runs through them without a restart.
    for (const Stage& stage : {Stage{"plucker_use_1.png", 4, kPluckerReady, kScissorsReady, {-365.69, 73.2}},
                               Stage{"scissor_ani_11.png", 3, kScissorsReady, kIceBagReady, {-368.395, 114}},
                               Stage{"ointment_thumb.png", 3, kOintmentReady, kNeedleReady, {-367.493, 111.6}}}) {
        SCOPED_TRACE(stage.handle);
        // A hit is journalled two steps after the ready step: the plucker is ready at 2 and hits
        // at 4, once for each of four twigs.
        playUntil([&] { return host.journal.timesOf("step " + std::to_string(stage.ready + 2)).size() == stage.hits; });
        waitForStep(stage.ready);
        snatch(stage.handle);
        host.move({800, 400});
        // The tool is noted while it is in hand, since it has to be examined after the level has
        // let go of it.
        const game::Tool* tool = host.level()->toolInHand();
        ASSERT_NE(tool, nullptr);

        // The finger is still down here, so the release must come from the level.
        host.wait(3);
        EXPECT_EQ(host.step(), stage.next);
        EXPECT_TRUE(standsAt(tool->handle(), stage.waitingPlace));
        EXPECT_TRUE(std::ranges::none_of(tool->pieces, canBeSeen));
    }
}

TEST_F(Parrot, ATargetHitBeforeItsMarkerIsDueStaysUnmarked) {
    struct Stage {
        int ready;
        const char* handle;
        Point hit;
        std::size_t markersLeft;
    };
    // The last number is the count of targets less the one hit early: four twigs leave 3, three
    // injuries leave 2, and the single target of the dropper leaves 0.
    for (const Stage& stage : {Stage{kPluckerReady, "plucker_use_1.png", {510, 705}, 3},
                               Stage{kOintmentReady, "ointment_thumb.png", {465, 350}, 2},
                               Stage{kDropperReady, "drop_thumb.png", {505, 697}, 0}}) {
        SCOPED_TRACE(stage.handle);
        playUntilStep(stage.ready);
        snatch(stage.handle);
        host.move(stage.hit);
        host.up();
        // The wait gives the markers time to appear. A marker on the target already hit would make
        // the count one too high.
        host.wait(2);
        EXPECT_EQ(markersSeen().size(), stage.markersLeft);
    }
}

TEST_F(Parrot, TheTowelIsHeardFromItsFirstWipeAndTheTearsTake245) {
    playUntilStep(kTearsReady);
    host.wait(5);
    const Picture* tears = host.picture("Eyewater.png");
    ASSERT_TRUE(player.pickUp(host.picture("towel.png")));
    // This move stays clear of the tears, so holding the towel must be silent until it first
    // wipes.
    host.move({800, 400});
    EXPECT_THAT(host.speaker.loops(true), IsEmpty());

    // Wipes 1 to 244, shifted by 1 and 0 in turn so that successive moves differ.
    for (int wipe = 1; wipe < 245; ++wipe)
        host.move(tears->position() + Point{static_cast<float>(wipe % 2), 0});
    // Moving off the tears neither stops the sound nor ends the stage while a wipe is still due.
    host.move({800, 400});
    EXPECT_THAT(host.speaker.loops(true), ElementsAre("towel_use.mp3"));
    EXPECT_EQ(host.step(), kTowelOverTears);

    // Wipe 245 ends the stage, and the loop must stop although the finger has not been lifted.
    host.move(tears->position());
    EXPECT_EQ(host.step(), kChiliReady);
    EXPECT_THAT(host.speaker.loops(), IsEmpty());
}

} // namespace
} // namespace rig
