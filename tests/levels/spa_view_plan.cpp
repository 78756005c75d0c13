/*
 * Chooses the next gesture for level 7 from the step the level is in. takeTurn maps that step to a
 * helper that taps, rubs with a tool or carries it to a ring. Nothing is remembered between turns:
 * each call decides afresh from the step and from the pictures in sight, so it can be called after
 * any interruption. Steps without a case get no gesture.
 */
#include "levels/spa_view.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Spa_View::Step;

/// Takes the tool to the first ring that shows. If none is left, a stroke with it closes the stage.
void visitRing(Player& player, const char* tool) {
    const Picture* ring = player.firstSeen("Round.png");
    player.carry(player.picture(tool), ring ? ring : player.picture(tool));
}

void rubFace(Player& player, const char* tool, Point where = {503, 277}) {
    if (player.pickUp(player.picture(tool)))
        player.rub(where);
}

/// Goes from pimple to pimple without letting go, and waits for the last one to shrink.
void popPimples(Player& player) {
    if (!player.pickUp(player.picture("pimple_remover_thumb.png")))
        return;
    // Whether a ring can be seen is asked when its turn comes, so one that has gone in the
    // meantime is passed over.
    for (const Picture* ring : player.pictures("Round.png"))
        if (canBeSeen(ring))
            player.bringToolTo(ring->position());
    player.host.wait(1.1);
    player.nudge();
}

void pluck(Player& player) {
    if (!player.pickUp(player.picture("pluker_thumb.png")))
        return;
    // The step is asked again for each picture, because a stroke may end the stage; no rubbing
    // starts once the plucker has left the hand.
    for (const Picture* hairs : player.pictures("eyebrow_right%d.png"))
        if (canBeSeen(hairs) && player.step() == kPluckerInHand)
            player.rub(hairs->position(), [hairs] { return !canBeSeen(hairs); });
    player.nudge();
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kDrySpongeReady:
        return player.carry(player.picture("sponge_use.png"), player.picture("water_bowel.png"));
    case kWetSpongeReady:
        return rubFace(player, "sponge_use.png");
    case kStripReady:
        return visitRing(player, "nose_mask_thumb.png");
    case kStripOnNose:
        player.tap(player.picture("nose_mask_use.png"));
        return;
    case kRemoverReady:
        return popPimples(player);
    case kOintmentReady:
        return visitRing(player, "ointment_thumb12.png");
    case kPluckerReady:
        return pluck(player);
    case kMaskBrushReady:
        return rubFace(player, "mask_thumb.png");
    // Both slices share one thumbnail, and the ring in sight decides which place is served.
    case kFirstSliceReady:
    case kSecondSliceReady:
        return visitRing(player, "cuccumber_thmb.png");
    // Two pictures bear this file name. Taking the one that can be seen lets the same tap serve
    // either slice.
    case kFirstSliceOnEye:
    case kSecondSliceOnEye:
        player.tap(player.firstSeen("cuccumber_use.png"));
        return;
    case kShowerReady:
        return rubFace(player, "shower_thumb.png");
    case kTowelReady:
        return rubFace(player, "towel_thumb.png");
    case kSteamerReady:
        if (player.pickUp(player.picture("steamer_thumb.png")))
            player.dragTo({503, 72});
        return;
    case kBlushBrushReady:
        return rubFace(player, "Final.png", {600, 250});
    default:
        return;
    }
}

} // namespace

Plan spaPlan() {
    // The bowl and the thumbnails are pieces, which the restless player watches anyway.
    return {
        .level = 7,
        .takeTurn = takeTurn,
        .tempting = {"Pimple12.png", "steamer_use.png"},
        .fixtures = {"tool_table.png", "steamer_use.png", "smoke_%d.png", "progressbar_front.png", "nhext_button.png"},
    };
}

} // namespace rig
