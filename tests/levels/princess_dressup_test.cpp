/*
 * Tests the dress-up level: what the girl wears, how the panel turns its pages, and when the hint
 * hand shows. One test has the plan put on 7 items from each of 7 categories, and the others tap
 * the panel directly. A tap that the level accepts makes it busy for a second, so taps meant to
 * count must be spaced by waits, while one test taps too early on purpose. Clothing is compared in
 * drawing order, because an item on the wrong layer is as wrong as an absent one.
 */
#include "levels/princess_dressup.h"
#include "rig/expectations.h"

#include <set>

namespace rig {
namespace {

using enum game::Princess_Dressup::Step;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The plan's own constants sit in an unnamed namespace and cannot be reached from here. The
// spelling must match the picture files.
constexpr const char* kPageDown = "panel_dowen_button.png";
constexpr const char* kPageUp = "panel_up_button.png";
constexpr const char* kHand = "Hand_Indicator.png";

class Dressup : public LevelTest<8> {
protected:
    // The story gives way to step 0 after 3 seconds. Until then a tap on a category button opens
    // nothing.
    void waitOutStory() { host.wait(3); }

    // One second is the time from step 1 back to step 0, so the next tap will be taken. A failed
    // assertion leaves just this helper, and the calling test goes on.
    void tapAndWait(const std::string& file) {
        ASSERT_TRUE(player.tap(host.picture(file))) << file;
        host.wait(1);
    }

    /// What shows of the princess and her things, the lowest drawn first.
    static std::vector<std::string> look() {
        std::vector<std::string> files;
        for (const engine::Node* node : engine::core().scene()->drawingOrder(false))
            if (const auto* picture = dynamic_cast<const Picture*>(node))
                files.push_back(picture->file());
        // The range includes the girl and stops before the first button: from a backdrop,
        // girl.png, dress_1.png and hair_button1.png it keeps the middle two. The girl must be
        // drawn before the button for the range to be valid.
        return {std::ranges::find(files, "girl.png"), std::ranges::find(files, "hair_button1.png")};
    }
};

TEST_F(Dressup, EveryItemIsWornAndTheExitPopupIsTheWayOut) {
    EXPECT_THAT(look(), ElementsAre("girl.png", "hand_thumb_up.png", "girl_dress.png", "girl_hair.png"));
    std::set<std::string> seen;
    // The condition doubles as a collector: whenever it is asked, it adds what shows at that
    // moment.
    playUntil([&] {
        for (const std::string& file : look())
            seen.insert(file);
        return isFinished(player, plan);
    });

    // Four pictures make up the first look, and 7 categories of 7 items add 49. A picture beyond
    // these would raise the count.
    EXPECT_EQ(seen.size(), 4U + 49U);
    EXPECT_THAT(look(), ElementsAre("girl.png", "neclese_7.png", "breslet_7.png", "magic_wand_7.png",
                                    "hand_thumb_up.png", "dress_7.png", "hair_7.png", "tiara_7.png", "earring_7.png"));
    EXPECT_THAT(stepsTaken(host.journal), testing::MatchesRegex("5000 0( 1 0)+"));
    const std::string click = "sound button_touch123.mp3";
    const std::string turn = "sound button_touch_Wood.mp3";
    // Wearing an item and turning a page both lead to step 1, so their beats are timed from their
    // own sounds instead.
    const std::vector<Beat> beats{
        {"step 5000", 3, "step 0"},
        {"step 1", 0.01, "sound Pachhu_gayu.mp3"},
        {"step 1", 0.6, "sound tool_aayu.mp3"},
        {"step 1", 1, "step 0"},
        {click, 0.1, "burst Gen_Par.plist"},
        {click, 0.1, "sound particles_sound.mp3"},
        {click, 1, "step 0"},
        {turn, 0.01, "sound Pachhu_gayu.mp3"},
        {turn, 0.6, "sound tool_aayu.mp3"},
        {turn, 1, "step 0"},
    };
    expectBeats(host.journal, beats);
    EXPECT_EQ(host.journal.timesOf(click).size(), 49U);
    std::vector<std::string> sparkles = host.journal.after("burst Gen_Par.plist ");
    // The plan puts on one item of each category before it returns to the first, so seven sparkles
    // cover the seven categories.
    sparkles.resize(7);
    EXPECT_THAT(sparkles, ElementsAre("539.944 648.000 0.500", "533.634 184.800 1.000", "535.437 669.600 0.250",
                                      "532.732 518.400 0.500", "531.831 420.000 0.250", "309.183 181.200 0.250",
                                      "232.563 211.200 0.250"));
    EXPECT_THAT(host.journal.after("missing "), IsEmpty());
    EXPECT_THAT(host.pictures("nhext_button.png"), IsEmpty());

    tapAndWait("level_button.png");
    tapAndWait("yes_butoon.png");
    EXPECT_EQ(host.sceneName(), "Level_Screen");
}

TEST_F(Dressup, AllCanBeWornAgain) {
    finish();
    const std::vector<std::string> firstTime = look();
    host.journal.clear();

    // The plan used by finish() has already counted to 49, so the second round needs one whose
    // count starts again.
    playCarefully(player, planOf(8));

    EXPECT_EQ(host.journal.timesOf("burst").size(), 49U);
    EXPECT_THAT(look(), ElementsAreArray(firstTime));
}

TEST_F(Dressup, PagesAndTheirButtonsComeToRestAtTheirPlaces) {
    struct Turn {
        const char* tap;
        std::vector<std::pair<const char*, Point>> places;
    };
    // The places outside lie 500 to the right of those inside: 972.62 + 500 = 1472.62.
    constexpr Point kDownIn{972.62, 64.8}, kDownOut{1472.62, 64.8}, kUpIn{972.62, 662.4}, kUpOut{1472.62, 662.4};
    // The rows build on each other, so their order matters. A thumbnail has two places outside:
    // neclese_thumb_4.png goes to 983.437 + 500 = 1483.437 when its page is turned, but to 1478.93
    // when another category opens.
    const std::vector<Turn> turns{
        {kPageDown, {{kPageDown, kDownIn}, {kPageUp, kUpOut}, {"hair_thumb_1.png", {1478.93, 460.8}}}},
        {"hair_button2.png", {{"dress_thumb_1.png", {981.634, 452.4}}, {"dress_thumb_2.png", {1001.465, 261.6}}}},
        {kPageDown, {{"dress_thumb_4.png", {1001.465, 261.6}}, {kPageUp, kUpIn}, {kPageDown, kDownIn}}},
        {kPageDown, {{"dress_thumb_5.png", {996.634, 452.4}}, {"dress_thumb_6.png", {1016.465, 261.6}}}},
        {kPageDown, {{"dress_thumb_7.png", {996.634, 452.4}}, {kPageDown, kDownOut}}},
        {"hair_button5.png", {{"neclese_thumb_4.png", {983.437, 204}}, {kPageUp, kUpOut}, {kPageDown, kDownIn}}},
        {kPageDown, {{"neclese_thumb_4.png", {1483.437, 204}}, {kPageUp, kUpIn}, {kPageDown, kDownOut}}},
        {kPageUp, {{"neclese_thumb_4.png", {983.437, 204}}, {kPageUp, kUpOut}, {kPageDown, kDownIn}}},
        {"hair_button2.png", {{"neclese_thumb_4.png", {1478.93, 204}}, {"dress_thumb_1.png", {981.634, 452.4}}}},
    };
    waitOutStory();
    for (const auto& [tap, places] : turns) {
        tapAndWait(tap);
        for (const auto& [file, place] : places)
            EXPECT_TRUE(standsAt(host.picture(file), place)) << file << " after " << tap;
    }
}

TEST_F(Dressup, OpeningIsSilentAtFirstClearsThePanelAtOnceAndIgnoresTapsForASecond) {
    player.tap(host.picture("hair_button1.png"));
    EXPECT_EQ(host.step(), game::Level_Base::kStoryShowing);
    waitOutStory();
    tapAndWait("hair_button1.png");
    // Clearing here leaves the journal with the next tap and whatever follows it.
    host.journal.clear();

    player.tap(host.picture("hair_button3.png"));
    EXPECT_FALSE(canBeSeen(host.picture("hair_thumb_1.png")));
    // At 0.85 seconds the level is still busy, since step 0 is due at 1. If one of the three taps
    // were taken, the journal would hold a second step 1.
    host.wait(0.85);
    for (const char* file : {"tiara_thumb_1.png", kPageDown, "hair_button2.png"})
        host.tap(aimAt(host.picture(file)));
    host.wait(2);

    EXPECT_EQ(stepsTaken(host.journal), "1 0");
    EXPECT_THAT(host.journal.after("sound "), ElementsAre("Pachhu_gayu.mp3", "tool_aayu.mp3"));
    EXPECT_TRUE(standsAt(host.picture("tiara_thumb_1.png"), {981.634, 488.4}));
}

TEST_F(Dressup, TheHintBlinksBesideTheHairButtonUntilACategoryIsOpened) {
    const Picture* hand = host.picture(kHand);
    // The story takes 3 seconds, and 0.2 more falls within a blink that shows the hand.
    host.wait(3.2);
    EXPECT_TRUE(hand->visible());
    EXPECT_TRUE(standsAt(hand, {90.141, 598.8}));

    player.tap(host.picture("hair_button4.png"));
    // The hand blinks, so a single look could fall into a dark moment. The watch is set after the
    // tap, because the hand was allowed to show before it.
    host.watch = [hand] { EXPECT_FALSE(hand->visible()); };
    host.wait(3);
}

TEST_F(Dressup, AChildWhoOpensACategoryBeforeTheHintNeverSeesIt) {
    // Set before the first tap, so the hand may not show at any point of the test.
    host.watch = [hand = host.picture(kHand)] { EXPECT_FALSE(hand->visible()); };
    player.tap(host.picture("butoon.png"));
    host.wait(0.5);
    player.tap(host.picture("hair_button1.png"));
    EXPECT_EQ(host.step(), kBusy);
    // The wait ends 4.5 seconds after the start button, well past the moment when the hint would
    // show.
    host.wait(4);
}

} // namespace
} // namespace rig
