/*
 * Plays the fountain level for the tests, one action at a time: takeTurn() looks at the current
 * step and taps, carries or rubs whatever that step calls for. What is left to do is read from the
 * pictures that can be seen, so a step may come round as often as patches or germs remain. Steps
 * without a case get no touch, which gives the level time to move on by itself. fountainPlan()
 * hands this to the shared player together with the files the level uses.
 */
#include "levels/fountain_view.h"
#include "rig/player.h"

namespace rig {
namespace {

using enum game::Fountain_View::Step;

/// Rubs the first patch that is left until it has gone.
void rubAway(Player& player, const char* tool, const char* patches) {
    // With no patch in sight, or a tool that cannot be picked up yet, the turn passes and a later
    // one tries again.
    const Picture* patch = player.firstSeen(patches);
    if (!patch || !player.pickUp(player.picture(tool)))
        return;
    // The condition holds on to this one patch, so the rubbing does not wander off to the next.
    player.rub(patch->position(), [patch] { return !canBeSeen(patch); });
    // The rubbing stops as soon as the patch has gone, so this gives the level one move after
    // that.
    player.nudge();
}

void visitRing(Player& player, const char* tool) {
    player.carry(player.picture(tool), player.firstSeen("Round.png"));
}

/// If no germ is left, any stroke closes the stage.
void netGerm(Player& player) {
    if (const Picture* germ = player.firstSeen("germs_%d.png")) {
        player.carry(player.picture("net_thumb.png"), germ);
    } else {
        player.down(game::kCentre);
        player.nudge();
    }
}

void takeTurn(Player& player) {
    switch (player.step()) {
    case kBroomReady:
        return rubAway(player, "broom_thumb.png", "broom_dust_0%d.png");
    case kCobwebReady:
        // It waits until the hint points there.
        if (player.firstSeen("Hand_Indicator.png"))
            player.tap(player.picture("Web.png"));
        return;
    // All four cuts go the same way. At most one frame of the web shows at a time, so the first
    // one seen is the current one.
    case kFirstCutReady:
    case kSecondCutReady:
    case kThirdCutReady:
    case kLastCutReady:
        return player.carry(player.picture("Scissor_01.png"), player.firstSeen("spider_web_ani_%d.png"));
    case kNetReady:
        return netGerm(player);
    case kTowelReady:
        return rubAway(player, "towel.png", "bucket_dust_%d.png");
    case kFirstScrapeReady:
    case kSecondScrapeReady:
        return visitRing(player, "Scraper_thumb.png");
    case kCementReady:
    case kCrackReady:
        return visitRing(player, "trowel.png");
    case kFirstTileReady:
    case kSecondTileReady:
        return visitRing(player, "thumb50.png");
    case kClothReady:
        return rubAway(player, "thumb.png", "stechu_1.png");
    case kWandReady:
        player.tap(player.picture("Magical_Wo.png"));
        return;
    case kJarReady:
        player.tap(player.picture("jar_up.png"));
        return;
    default:
        return;
    }
}

} // namespace

Plan fountainPlan() {
    return {
        .level = 2,
        .takeTurn = takeTurn,
        .tempting = {"Web.png", "germs_%d.png", "Water_bucket.png", "Magical_Wo.png", "jar_up.png"},
        .fixtures = {"popup_back.png", "spider_web_ani_%d.png", "Water_bucket.png", "Water_bucket_water.png",
                     "breck_tilles_%d.png", "white_cement_tray-copy.png", "progressbar_front.png", "Magical_Wo.png",
                     "jar_2.png", "jar_up.png", "nhext_button.png"},
        .ambience = {"bee_loop.mp3", "Effect_water.mp3"},
    };
}

} // namespace rig
