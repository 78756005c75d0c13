/*
 * Chooses the next gesture for level 3 from the step the level is in. Stages that differ only in
 * their tool share visitRing, while soil, watering and flowers need a search of their own for the
 * right target. No state is kept between turns, so what is in sight decides how far a stage has
 * got. plantingPlan adds the level number and the pictures the restless player is to know about.
 */
#include "levels/tree_planting.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Tree_Planting::Step;

constexpr std::array kFlowerFiles{"red_flower_2.png", "yelloow_flower_2.png", "blue_flower_1.png", "white_flower_2.png",
                                  "pink_flower_1.png"};

/// Takes the tool to the first ring that shows. If none is left, a stroke with it closes the stage.
void visitRing(Player& player, const Picture* tool) {
    const Picture* ring = player.firstSeen("Round.png");
    player.carry(tool, ring ? ring : tool);
}

void scoopSoil(Player& player) {
    const Picture* shovel = player.picture("shovel_thumb.png");
    const Picture* cart = player.picture("cart_front.png");
    // Several heaps share this file name. Only one that can be seen and touches the cart is a load
    // to fetch; heaps lying elsewhere are passed over.
    for (const Picture* heap : player.pictures("shovel_hole_sand.png"))
        if (canBeSeen(heap) && heap->overlaps(cart))
            return player.carry(shovel, heap);
    // With no heap left in the cart, a stroke with the empty shovel closes the stage, as in
    // visitRing.
    player.carry(shovel, shovel);
}

void water(Player& player) {
    // The ring is chosen once and kept, so that the rubbing ends when this very ring goes, even if
    // others still show. Without a ring the turn passes with no gesture, unlike in visitRing.
    const Picture* ring = player.firstSeen("Round.png");
    if (!ring || !player.pickUp(player.picture("water_can_thumb1.png")))
        return;
    player.rub(ring->position(), [ring] { return !canBeSeen(ring); });
    player.nudge();
}

void pickFlower(Player& player) {
    std::vector<const Picture*> indicators = player.pictures("round_indicator.png");
    // The last flower leaves with the basket at once, so it takes a second order to see every flower lie in it.
    if (player.fumbles)
        std::ranges::reverse(indicators);
    const auto marked = std::ranges::find_if(indicators, canBeSeen);
    // The finger goes down on the indicator, not on the flower's own picture.
    if (marked != indicators.end() && player.press(*marked))
        player.dragTo(player.picture("flower_basket_front.png")->position());
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kTreeHolesReady:
    case kHeapsReady:
    case kBedsReady:
    case kFillsReady:
        return visitRing(player, player.picture("shovel_thumb.png"));
    // The loaded shovel is a picture of its own, so it is carried itself and not by the thumbnail.
    case kCartingSand:
        return player.carry(player.picture("shovel_use.png"), player.picture("cart_front.png"));
    case kSaplingsReady:
        return visitRing(player, player.picture("seed_tree_plate.png"));
    case kSoilReady:
        return scoopSoil(player);
    case kReturningSoil:
        return player.carry(player.picture("shovel_use.png"), player.firstSeen("Round.png"));
    case kTreeCanReady:
    case kBedCanReady:
        return water(player);
    // The index counts from zero, so 5 is the sixth plant.
    case kPlantsReady:
        // The five in the beds come before the one on the tray.
        return visitRing(player, player.picture("plant_use.png", 5));
    case kPluckerReady:
        return visitRing(player, player.picture("plucker_use.png"));
    case kFlowers:
        return pickFlower(player);
    default:
        return;
    }
}

} // namespace

Plan plantingPlan() {
    Plan plan{
        .level = 3,
        .takeTurn = takeTurn,
        .tempting = {kFlowerFiles.begin(), kFlowerFiles.end()},
        .fixtures = {"cart_back.png", "cart_front.png", "shovel_hole_sand.png", "seed_tree_thumb.png", "sun.png",
                     "flower_basket_back.png", "flower_basket_front.png", "progressbar_front.png", "nhext_button.png"},
    };
    // The flowers are in both lists: they tempt the player and also count as fixtures.
    plan.fixtures.insert(plan.fixtures.end(), kFlowerFiles.begin(), kFlowerFiles.end());
    return plan;
}

} // namespace rig
