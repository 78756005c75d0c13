#include "levels/bookey_flower.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Bookey_Flower::Step;

struct Choice {
    int step;
    const char* thumbnails;
    const char* looks;
};
constexpr std::array<Choice, 10> kChoices{{
    {kChoosingTable, "table_thumb_%d.png", "table_%d.png"},
    {kChoosingColour, "bookey_colour_thumb_%d.png", "bookey_front_%d.png"},
    {kChoosingPattern, "pattern_thumb_%d.png", "pattern_%d.png"},
    {kChoosingBow, "bow_thumb_%d.png", "bow_%d.png"},
    {kChoosingLeaves, "leves_thumb_%d.png", "leves_%d.png"},
    {kChoosingCandy, "candy_thumb_%d.png", "candy_%d.png"},
    {kChoosingSticker, "stickers_thumb_%d.png", "stickers_%d.png"},
    {kChoosingDesign, "popup_card_thumb_%d.png", "popup_card_open_%d.png"},
    {kChoosingText, "text_thumb_%d.png", "popup_text_%d.png"},
    {kChoosingCardSticker, "popup_stickers_thumb_%d.png", "popup_stickers_%d.png"},
}};

/// All that comes in during the level and has gone again by its end.
std::vector<std::string> passingThings() {
    std::vector<std::string> files{"panel.png", "panel12.png", "panel_dowen_button.png", "panel_up_button.png",
                                   "Done.png",  "Card.png",    "popup_back.png",         "bookey.png"};
    for (const Choice& choice : kChoices)
        files.emplace_back(choice.thumbnails);
    return files;
}

/// Chooses from the last page. A fumbler then leafs back, so that between them every thumbnail is left both ways.
void choose(Player& player, const Choice& choice) {
    const bool chosen = player.firstSeen(choice.looks);
    const Picture* pageDown = player.firstSeen("panel_dowen_button.png");
    const Picture* pageUp = player.firstSeen("panel_up_button.png");
    if (!chosen)
        player.tap(pageDown ? pageDown : player.firstSeen(choice.thumbnails));
    else
        player.tap(player.fumbles && pageUp ? pageUp : player.firstSeen("Done.png"));
}

bool isLoose(const Picture* flower) {
    return canBeSeen(flower) && flower->opacity() == engine::kOpaque;
}

// Flowers and card are taken only from where they belong, so one that has strayed leaves the player stuck.
void plantFlower(Player& player) {
    constexpr std::array<Point, 5> kPlaces{{{520, 500}, {420, 570}, {640, 560}, {520, 620}, {620, 470}}};
    constexpr Box kTopSlot{980, 474.9, 15, 0.2};
    const std::vector<const Picture*> flowers = player.pictures("flower_%d.png");
    for (std::size_t i = 0; i < flowers.size(); ++i)
        if (isLoose(flowers[i]) && kTopSlot.contains(flowers[i]->position()) && player.pickUp(flowers[i]))
            return player.dragTo(kPlaces.at(i));
}

void placeCard(Player& player) {
    constexpr Box kHome{702.1, 202.7, 0.2, 0.2};
    const Picture* card = player.firstSeen("card_%d.png");
    if (card && kHome.contains(card->position()) && player.pickUp(card))
        player.dragTo({609, 410});
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kArrangingFlowers:
        return plantFlower(player);
    case kCardClosed:
        player.tap(player.picture("Card.png"));
        return;
    case kCardReady:
        return placeCard(player);
    default:
        for (const Choice& choice : kChoices)
            if (choice.step == player.step())
                return choose(player, choice);
    }
}

/// How far off screen a thumbnail ends up depends on the page that was open, so it is enough that all have gone.
bool finished(Player& player) {
    const Picture* next = player.picture("nhext_button.png");
    return canBeSeen(next) && !next->busy() && std::ranges::none_of(player.pictures("flower_%d.png"), isLoose) &&
           std::ranges::none_of(passingThings(), [&](const std::string& file) { return player.firstSeen(file); });
}

} // namespace

Plan bouquetPlan() {
    return {
        .level = 5,
        .takeTurn = takeTurn,
        .tempting = passingThings(),
        .fixtures = passingThings(),
        .unbound = {"flower_%d.png", "card_%d.png"},
        .finished = finished,
    };
}

} // namespace rig
