/*
 * Plays the parrot level by answering its current step with one gesture, aimed at whatever marker,
 * twig or stain shows at that moment. Most stages carry a tool to a single target per call and
 * rely on being called again until none is left. The blower instead visits its rings in one hold,
 * and the sewing passes need just a tap. Steps without a case are waited out.
 */
#include "levels/parrot_view.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Parrot_View::Step;

/// Takes the tool to the first marker that shows. If none is left, a stroke with it closes the stage.
void visitMarker(Player& player, const char* tool, const char* marker = "Round.png") {
    const Picture* target = player.firstSeen(marker);
    player.carry(player.picture(tool), target ? target : player.picture(tool));
}

void blowLeaves(Player& player) {
    if (!player.pickUp(player.picture("brover_thumb.png")))
        return;
    // Visibility is asked just before each ring, so one that has gone during the tour is passed
    // over.
    for (const Picture* ring : player.pictures("Round.png"))
        if (canBeSeen(ring))
            player.bringToolTo(ring->position());
}

/// A twig that has been plucked may still be falling.
void pluckTwig(Player& player) {
    const Picture* plucker = player.picture("plucker_use_1.png");
    for (const Picture* twig : player.pictures("branches_%d.png"))
        if (canBeSeen(twig) && !twig->busy())
            return player.carry(plucker, twig);
    // With no twig left to aim at, the plucker is its own target, as in visitMarker.
    player.carry(plucker, plucker);
}

// Rubs away one stain per call and leaves the towel alone if none shows. The dirt and the tears
// differ just in the name given.
void wipe(Player& player, const char* stains) {
    const Picture* stain = player.firstSeen(stains);
    if (stain && player.pickUp(player.picture("towel.png"))) {
        player.rub(stain->position(), [stain] { return !canBeSeen(stain); });
        player.nudge();
    }
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kBlowerReady:
        return blowLeaves(player);
    case kPluckerReady:
        return pluckTwig(player);
    case kScissorsReady:
        return visitMarker(player, "scissor_ani_11.png");
    case kIceBagReady:
        return visitMarker(player, "icebag_use.png");
    case kDirtReady:
        // The 1 belongs to the name and the number follows it, as in dust_12.png.
        return wipe(player, "dust_1%d.png");
    case kOintmentReady:
        return visitMarker(player, "ointment_thumb.png", "Hand_Indicator.png");
    case kNeedleReady:
        return visitMarker(player, "Soy.png");
    case kFirstPassReady:
    case kSecondPassReady:
        player.tap(player.picture("Soy.png"));
        return;
    case kJelReady:
        return visitMarker(player, "jel_thumb.png");
    case kBandageReady:
        return visitMarker(player, "bandage_thumb.png");
    case kDropperReady:
        return visitMarker(player, "drop_thumb.png");
    case kTearsReady:
        return wipe(player, "Eyewater.png");
    case kChiliReady:
        // Several pictures share this file name, and the index picks one of them.
        return player.carry(player.picture("chili.png", 2), player.picture("Chach.png"));
    case kWaterReady:
        return player.carry(player.picture("bowel_water.png"), player.picture("Chach.png"));
    default:
        return;
    }
}

} // namespace

Plan parrotPlan() {
    return {
        .level = 6,
        .takeTurn = takeTurn,
        .tempting = {"thumb_tray.png", "chili.png", "Chach.png"},
        .fixtures = {"thumb_tray.png", "chili.png", "progressbar_front.png", "nhext_button.png", "stiches_ani_%d.png"},
    };
}

} // namespace rig
