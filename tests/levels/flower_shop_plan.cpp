#include "levels/flower_shop.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Flower_Shop::Step;

/// The steps from `first` to `last`, each of which takes the next of some pictures to the next of some others.
struct Stage {
    int first, last, stride;
    const char* tools;
    const char* targets;
    std::size_t firstTarget = 0;
};

// The unseen boxes mark the places of the four pots, the two sides and the three shelves, where the hint hand points.
constexpr std::array<Stage, 11> kStages{{
    {kRailing1, kRailing6, 2, "realing_thumb_%d.png", "realing_%d.png"},
    {kDecoration1, kDecoration3, 2, "realing_thumb_7.png", "right_%d.png"},
    {kDecoration4, kDecoration6, 2, "realing_thumb_7.png", "left_%d.png"},
    {kPane1, kPane6, 2, "glass_thumb.png", "glass_%d.png"},
    {kPot1, kPot4, 2, "%d.png", "Gen_efault.png"},
    {kSide1, kSide2, 2, "left_stand%d.png", "Gen_efault.png", 4},
    {kShelf1, kShelf3, 2, "0%d_stand.png", "Gen_efault.png", 6},
    {kPort1, kPort3, 2, "port_%d.png", "Gen_efault.png", 6},
    {kGlue1, kGlue4, 4, "solution_tube.png", "left_line_1.png"},
    {kStand1, kStand4, 4, "stand_%d.png", "left_line_1.png"},
    {kRail1, kRail2, 2, "right_line_%d.png", "stand_3.png"},
}};

const Picture* nthOrOnly(const Player& player, const char* pattern, std::size_t index) {
    const std::vector<const Picture*> pictures = player.pictures(pattern);
    return pictures.at(pictures.size() == 1 ? 0 : index);
}

void doTask(Player& player) {
    const int step = player.step();
    for (const Stage& stage : kStages) {
        if (step < stage.first || step > stage.last || (step - stage.first) % stage.stride != 0)
            continue;
        const std::size_t item = (step - stage.first) / stage.stride;
        player.carry(nthOrOnly(player, stage.tools, item), nthOrOnly(player, stage.targets, stage.firstTarget + item));
    }
}

/// Looks through all the pages, and fills the rings from the last. If no ring is left, a stroke closes the stage.
void arrangeBouquets(Player& player) {
    if (const Picture* pageDown = player.firstSeen("panel_dowen_button.png")) {
        player.tap(pageDown);
        return;
    }
    const Picture* ring = player.firstSeen("IndicatorRound.png");
    if (!ring) {
        if (player.press(player.picture("flower_bookey_stand.png")))
            player.nudge();
        return;
    }
    for (const Picture* bouquet : player.pictures("left_bookey_%d.png"))
        if (dynamic_cast<const game::Piece*>(bouquet) && canBeSeen(bouquet) && !bouquet->busy())
            return player.carry(bouquet, ring);
    // Any that are left have been mislaid beyond the screen's edge.
    player.tap(player.picture("panel_up_button.png"));
}

/// Looks through all the pages and takes the last thing. A fumbling child is content with the first.
void choose(Player& player, const char* lastThing, const char* itsThumbnail) {
    const Picture* pageDown = player.firstSeen("panel_dowen_button.png");
    if (player.fumbles || canBeSeen(player.picture(lastThing)))
        player.tap(player.picture("Done.png"));
    else
        player.tap(pageDown ? pageDown : player.picture(itsThumbnail));
}

void driveScrew(Player& player) {
    const Picture* screwdriver = player.picture("screwdriver.png");
    const Picture* ring = player.firstSeen("IndicatorRound.png");
    player.carry(screwdriver, ring ? ring : screwdriver);
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kBouquetChoice:
        return arrangeBouquets(player);
    case kHangingChoice:
        return choose(player, "hanning_bookey_5.png", "hanning_bookey_thumb_5.png");
    case kScrewdriverReady:
        return driveScrew(player);
    case kBoardChoice:
        return choose(player, "board_5.png", "board_thumb_5.png");
    default:
        return doTask(player);
    }
}

/// How far out the thumbnails end depends on the page that was open, so the finished shop is judged by what shows.
bool isFinishedAndTidy(Player& player) {
    if (player.step() != kFinished || player.picture("nhext_button.png")->busy())
        return false;
    const std::vector<const Picture*> pots = player.pictures("%d.png");
    for (const Picture* piece : player.host.all<game::Piece>())
        if (canBeSeen(piece) != (std::ranges::count(pots, piece) > 0))
            throw Foul(piece->file() + " is out of place in the finished shop");
    for (const char* litter : {"IndicatorRound.png", "panel.png", "panel_dowen_button.png", "panel_up_button.png",
                               "Done.png", "hanning_bookey_thumb_%d.png", "board_thumb_%d.png", "popup.png",
                               "popup_shadow.png", "screw.png", "solution_tube_1.png", "Hand_Indicator.png"})
        if (player.firstSeen(litter))
            throw Foul(std::string(litter) + " is left in the finished shop");
    return true;
}

} // namespace

Plan flowerShopPlan() {
    const std::vector<std::string> panel{"panel_dowen_button.png", "panel_up_button.png", "Done.png",
                                         "hanning_bookey_thumb_%d.png", "board_thumb_%d.png"};
    std::vector<std::string> fixtures{"panel.png",        "right_round_tabel.png", "flower_bookey_stand.png",
                                      "popup_shadow.png", "flower_wall_stand.png", "flower_stand_up.png",
                                      "left_line_%d.png", "nhext_button.png"};
    fixtures.insert(fixtures.end(), panel.begin(), panel.end());
    return {
        .level = 4,
        .takeTurn = takeTurn,
        .tempting = panel,
        .fixtures = fixtures,
        .unbound = {"left_bookey_%d.png"},
        .finished = isFinishedAndTidy,
    };
}

} // namespace rig
