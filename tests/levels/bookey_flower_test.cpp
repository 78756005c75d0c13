/*
 * Drives the bouquet level with a simulated finger and checks what it leaves behind: the journal
 * of steps, sounds and bursts, and the places and opacity of the pictures. One test plays the
 * whole plan and holds the journal against a timetable. The others let the shared player bring the
 * level to a chosen step, then touch the host directly with flings, early taps and catches in
 * mid-flight. The waits between touches matter, since they decide which movement is still running
 * when the next touch comes.
 */
#include "levels/bookey_flower.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using enum game::Bookey_Flower::Step;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kOnBouquet{500, 550};
constexpr Point kBesideBouquet{850, 300};

class Bouquet : public LevelTest<5> {
protected:
    /// Taps the first picture of a file that can be seen, and waits until the level is ready for more.
    void tapAndWait(const std::string& file) {
        // A fatal assertion ends only this helper, not the test that called it, so the caller
        // carries on with its next line.
        ASSERT_TRUE(player.tap(player.firstSeen(file))) << file;
        host.wait(2);
    }

    /// Picks a picture up wherever it is, and lets go of it at once somewhere else.
    void fling(const Picture* picture, Point to) {
        host.down(aimAt(picture));
        host.move(to);
        host.up();
    }

    std::vector<std::string> seen(std::string_view pattern) const {
        std::vector<std::string> files;
        for (const Picture* picture : host.pictures(pattern))
            if (canBeSeen(picture))
                files.push_back(picture->file());
        return files;
    }

    // Flowers are numbered from 1 like their files, while the host counts pictures from 0, so
    // flower(4) asks for index 3.
    const Picture* flower(std::size_t number) const { return host.picture("flower_%d.png", number - 1); }
};

TEST_F(Bouquet, IsMadeByCarefulPlay) {
    finish();

    // In choose() a step is left by page turns, one choice and a Done, and each of these taps
    // shows as a ready and busy pair. So (0 1 ){4} is two page turns, a choice and Done, while (2
    // 3 ){2} is a step with a choice and Done alone.
    EXPECT_THAT(stepsTaken(host.journal),
                testing::MatchesRegex("5000 (0 1 ){4}(2 3 ){2}(4 5 ){2}(6 7 ){2}(8 9 ){3}(10 11 ){3}12 15 (16 17 ){2}"
                                      "18 19 (20 21 ){4}(22 23 ){4}(24 25 ){3}26 27 28"));
    // A beat names one journal entry, a distance in seconds and the entry expected there. A
    // negative distance looks back: the clapping comes two seconds before step 26.
    const std::vector<Beat> beats{
        {"step 5000", 8.5, "step 0"},
        {"step 1", 0, "sound button_touch_Wood.mp3"},
        {"step 1", 0.01, "sound Pachhu_gayu.mp3"},
        {"step 1", 0.6, "sound tool_aayu.mp3"},
        {"step 1", 1, "step 0"},
        {"burst Gen_Par.plist 507.493 194.400 1.000", 0.9, "step 0"},
        {"sound Claping.mp3", 0, "burst View_End.plist 512.000 384.000 1.000"},
        {"sound Claping.mp3", 1, "sound tool_aayu.mp3"},
        {"sound Claping.mp3", 2, "step 2"},
        {"step 3", 0, "sound button_touch123.mp3"},
        {"step 3", 0.1, "burst Gen_Par.plist 501.183 349.200 1.000"},
        {"step 5", 0.1, "burst Gen_Par.plist 501.183 349.200 1.000"},
        {"step 7", 0.1, "burst Gen_Par.plist 515.606 249.600 0.250"},
        {"burst Gen_Par.plist 506.592 522.000 1.000", 0.9, "step 8"},
        {"burst Gen_Par.plist 343.437 517.200 0.250", 0.9, "step 10"},
        {"step 15", 0, "sound Claping.mp3"},
        {"step 15", 2, "step 16"},
        {"step 17", 0.1, "burst Gen_Par.plist 501.183 349.200 1.000"},
        {"step 19", 0, "sound tool_aayu.mp3"},
        {"step 19", 1, "step 20"},
        {"burst Gen_Par.plist 538.141 378.000 1.000", 0.9, "step 20"},
        {"burst Gen_Par.plist 662.535 376.800 1.000", 0.9, "step 22"},
        {"burst Gen_Par.plist 420.958 360.000 1.000", 0.9, "step 24"},
        {"step 26", -2, "sound Claping.mp3"},
        {"step 28", 0, "sound open_the_popup.mp3"},
        {"step 28", 1, "burst View_End.plist 384.000 512.000 1.000"},
    };
    expectBeats(host.journal, beats);
    EXPECT_THAT(seen("popup_card_open_%d.png"), IsEmpty());
    EXPECT_TRUE(standsAt(player.firstSeen("card_5.png"), {658.028, 354}));
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
}

TEST_F(Bouquet, OnlySomeStepsNeedAChoiceAndALaterChoiceReplacesAnEarlierOne) {
    std::vector<int> required;
    for (playUntilStep(kChoosingTable); host.step() != kCardReady; host.wait(2)) {
        if (host.step() == kCardClosed)
            tapAndWait("Card.png");
        // Where Done already shows, the step can be passed without a choice. Where it does not,
        // the step is noted as required and a choice must bring Done up.
        if (!player.firstSeen("Done.png")) {
            required.push_back(host.step());
            // Two thumbnails are tapped in turn at such a step, so that the second choice has to
            // take the place of the first. The checks below allow one visible picture per family,
            // so a first choice that stayed would fail them.
            for (const Point thumbnail : {Point{970, 510}, Point{970, 355}}) {
                host.tap(thumbnail);
                host.wait(1);
            }
        }
        ASSERT_TRUE(player.tap(player.firstSeen("Done.png"))) << "at step " << host.step();
    }

    EXPECT_THAT(required,
                ElementsAre(kChoosingColour, kChoosingLeaves, kChoosingDesign, kChoosingText, kChoosingCardSticker));
    // No table was chosen on the way, so this one must still show.
    EXPECT_TRUE(host.picture("table_main.png")->visible());
    EXPECT_THAT(seen("bookey_back_%d.png"), ElementsAre("bookey_back_3.png"));
    EXPECT_THAT(seen("bookey_front_%d.png"), ElementsAre("bookey_front_3.png"));
    EXPECT_THAT(seen("card_%d.png"), ElementsAre("card_2.png"));
}

TEST_F(Bouquet, ADoneWhileThePanelFirstSlidesInLeavesThePageButtonInLine) {
    host.tap(host.picture("butoon.png")->position());
    host.wait(0.7);
    host.tap(aimAt(host.picture("Done.png")));
    // This proves that the tap was accepted while the panel was still moving. Without it the test
    // could pass on a Done that was ignored.
    ASSERT_EQ(host.step(), kTableBusy);

    // In careful play the three steps after the table take only a choice and Done, so the leaves
    // are the next place where the page button is needed.
    playUntilStep(kChoosingLeaves);
    EXPECT_TRUE(standsAt(host.picture("panel_dowen_button.png"), {972.62, 64.8}));
}

TEST_F(Bouquet, AFlowerCaughtOnTheMoveStillReturnsToItsSlot) {
    playUntilStep(kArrangingFlowers);
    fling(flower(1), kOnBouquet);
    // First while the column moves up, and then on its way back.
    for (int catches = 0; catches < 2; ++catches) {
        host.wait(0.2);
        fling(flower(2), kBesideBouquet);
    }
    host.wait(1);

    EXPECT_EQ(host.journal.timesOf("sound general_tools_back_to_place123.mp3").size(), 2U);
    // With the first flower planted, the second belongs in the top slot. The slots lie 130 apart,
    // at 475, 345 and 215, so the fourth flower fills the third slot and the fifth must stay
    // unseen.
    EXPECT_TRUE(standsAt(flower(2), {982.535, 475}));
    EXPECT_TRUE(standsAt(flower(4), {982.535, 215}));
    EXPECT_EQ(flower(4)->opacity(), engine::kOpaque);
    EXPECT_EQ(flower(5)->opacity(), 0);
}

TEST_F(Bouquet, ASilentDoneLeavesThePlantedFlowersAndNoOthers) {
    playUntilStep(kArrangingFlowers);
    fling(flower(1), kOnBouquet);
    host.wait(1);
    // This release starts the fourth flower's fade again, and the Done comes before the fifth has shown.
    host.tap(kBesideBouquet);
    fling(flower(4), kOnBouquet);
    // Cleared so that only sounds made from the Done onwards can count against its silence.
    host.journal.clear();
    host.tap(host.picture("Done.png")->position());
    host.wait(3);

    EXPECT_EQ(host.step(), kChoosingSticker);
    EXPECT_THAT(host.journal.timesOf("sound button_touch_Wood.mp3"), IsEmpty());
    EXPECT_THAT(seen("flower_%d.png"), ElementsAre("flower_1.png", "flower_4.png"));
    EXPECT_TRUE(standsAt(flower(4), kOnBouquet));
    // The plan's isLoose() tells a loose flower by its full opacity, so a planted one has to keep
    // a value of its own, even if it was taken in the middle of a fade.
    EXPECT_EQ(flower(4)->opacity(), 250);
}

TEST_F(Bouquet, TheCardGoesBackWithFiveSoundsEvenIfCaughtOnTheWay) {
    playUntilStep(kCardReady);
    const Picture* card = player.firstSeen("card_%d.png");
    fling(card, {200, 100});
    EXPECT_EQ(host.journal.timesOf("sound general_tools_back_to_place.mp3").size(), 5U);

    host.wait(0.5);
    fling(card, {900, 100});
    host.wait(1);
    EXPECT_EQ(host.step(), kCardReady);
    // This lies inside the small box in which placeCard() looks for the card, so after two failed
    // throws the level can still be played to its end.
    EXPECT_TRUE(standsAt(card, {702.197, 202.8}));
}

} // namespace
} // namespace rig
