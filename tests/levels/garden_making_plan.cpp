/*
 * Plays the garden level one gesture at a time: the level's current step picks the gesture, and a
 * step without a case leaves the player idle. The helpers keep nothing between calls. They look
 * again at what still shows, so work left over from one turn is found by the next. Pictures are
 * found by file name, where %d stands for a number. The record at the end hands the turn function
 * to the rig together with the names of pictures that need special treatment.
 */
#include "levels/garden_making.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Garden_Making::Step;

/// Takes the tool to the first ring that shows. If none is left, a stroke with it closes the stage.
void visitRing(Player& player, const char* tool, const char* target = "Round.png") {
    const Picture* ring = player.firstSeen(target);
    player.carry(player.picture(tool), ring ? ring : player.picture(tool));
}

/// The rings of the holes lie a little below the heaps that the shovel must reach.
void fillHole(Player& player) {
    // The ring is looked up before the shovel is taken, so the choice rests on what showed while
    // the tool was still down.
    const Picture* ring = player.firstSeen("Round.png");
    if (!player.pickUp(player.picture("shovel_2.png")))
        return;
    // Heights grow upwards, so a ring at (300, 200) sends the finger to (300, 240). With no ring
    // left the shovel is just nudged where it was picked up.
    if (ring)
        player.dragTo(ring->position() + Point{0, 40});
    player.nudge();
}

// Bins one piece per call. A piece that is moving or does not take the press is passed over, and
// the return after a drag makes the next call start from a fresh list.
void binGarbage(Player& player) {
    for (const Picture* item : player.pictures("garbage_%d.png")) {
        if (item->busy() || !player.press(item))
            continue;
        const Point bin = player.picture("dustbin_front.png")->box().centre();
        player.dragTo(bin);
        return;
    }
}

void blowLeaves(Player& player) {
    if (!player.pickUp(player.picture("leaf_tool_use.png")))
        return;
    // The step is asked again before each leaf, because rubbing one may move the level on. A leaf
    // counts as done once it starts to fade.
    for (const Picture* leaf : player.pictures("leaf_%d.png"))
        if (canBeSeen(leaf) && player.step() == kBlowerInHand)
            player.rub(leaf->position(), [leaf] { return leaf->opacity() != engine::kOpaque; });
    player.nudge();
}

void sweep(Player& player) {
    const Picture* pile = player.firstSeen("dust_%d.png");
    if (pile && player.pickUp(player.picture("broom_use_1.png")))
        player.rub(pile->position(), [pile] { return !canBeSeen(pile); });
}

/// Goes from ring to ring without letting go.
void tourRings(Player& player, const char* tool) {
    if (!player.pickUp(player.picture(tool)))
        return;
    // The fork, the seeds and the can have different in-hand steps, so the one reached by the
    // pick-up is remembered. When a ring changes it, the remaining rings are skipped.
    const int inHand = player.step();
    for (const Picture* ring : player.pictures("Round.png"))
        if (canBeSeen(ring) && player.step() == inHand)
            player.bringToolTo(ring->position());
    player.nudge();
}

void mow(Player& player) {
    const Picture* strip = player.firstSeen("Grass%d.png");
    if (strip && player.pickUp(player.picture("Grasscutter.png")))
        player.rub(strip->position(), [strip] { return !canBeSeen(strip); });
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kScissorsReady:
        return visitRing(player, "fern_cutter_up_1.png");
    case kSawReady:
        return visitRing(player, "WoodCutter.png");
    case kTrunksReady:
    case kStumpsReady:
        return visitRing(player, "tree_holder.png");
    case kGarbage:
        return binGarbage(player);
    case kBlowerReady:
        return blowLeaves(player);
    case kBroomReady:
        return sweep(player);
    case kFirstScoopReady:
    case kSecondScoopReady:
        return player.carry(player.picture("water_bucket_thumb.png"), player.picture("khadow_water.png"));
    case kFirstHeapReady:
    case kSecondHeapReady:
        return player.carry(player.picture("shovel_2.png"), player.picture("khadow.png"));
    case kTreeHolesReady:
    case kStoneHolesReady:
        return fillHole(player);
    case kPluckerReady:
        return visitRing(player, "stone_pluker.png", "Hand_Indicator.png");
    case kForkReady:
        return tourRings(player, "fork_use.png");
    case kSeedsReady:
        return tourRings(player, "seed_thumb.png");
    case kCanReady:
        return tourRings(player, "water_can_thumb.png");
    case kMowerReady:
        return mow(player);
    case kWandReady:
        player.tap(player.picture("Magical_Wo.png"));
        return;
    default:
        return;
    }
}

} // namespace

// The fields must stay in the order in which Plan declares them, as C++ demands of named
// initializers.
Plan gardenPlan() {
    return {
        .level = 1,
        .takeTurn = takeTurn,
        .tempting = {"garbage_%d.png", "Magical_Wo.png"},
        .fixtures = {"cart.png", "dustbin_front.png", "Magical_Wo.png"},
        .tethered = {"tree_holder.png", "Grasscutter.png"},
    };
}

} // namespace rig
