/*
 * Checks which touches and keys reach which layer, and in what order, by the notes that the layers
 * write.
 */
#include "engine/blank_scene.h"

namespace rig {
namespace {

using engine::core;
using Input = BlankScene;

// Three moves before one step leave only the last, 0.25 × 1024 = 256. The moves to the point
// already held add nothing.
TEST_F(Input, GivesOneMoveAStepAndOnlyWhenThePointChanged) {
    host.down({0, 0});
    host.move({0, 0});
    for (const float x : {0.1F, 0.2F, 0.25F})
        core().input().fingerMoved(0, {x, 0});
    host.wait(1);
    host.move({256, 0});
    EXPECT_EQ(notes, "down move256 ");
}

TEST_F(Input, HearsOneFingerAndEndsACancelledTouchAsAReleaseEvenWhilePaused) {
    host.move({5, 5});
    host.down({0, 0});
    host.secondFinger({300, 300});
    core().pause();
    core().input().cancelTouch();
    host.up();
    EXPECT_EQ(notes, "down up ");
}

// The upper layer hears both taps, but the button hides the first from the layer below.
TEST_F(Input, AsksFromTheTopmostDownUntilAButtonSwallows) {
    layer->add<engine::Button>("Gen_efault.png", {100, 100});
    layer->add(std::make_shared<NotingLayer>(notes, "top:"));
    host.tap({100, 100});
    EXPECT_EQ(std::exchange(notes, ""), "top:down top:up ");
    host.tap({300, 100});
    EXPECT_EQ(notes, "top:down down top:up up ");
}

// At 0.6 of the 0.8 seconds both scenes are still deaf, even to the release of a finger put down
// earlier.
TEST_F(Input, ReachesNeitherASceneOnItsWayOutNorAnyDuringAFade) {
    host.down({0, 0});
    core().replaceScene(makeScene("new:"), 0.8);
    host.key();
    host.wait(0.6);
    host.up();
    host.tap({0, 0});
    EXPECT_EQ(notes, "down ");

    host.wait(0.2);
    host.key();
    EXPECT_EQ(notes, "down new:key ");
}

} // namespace
} // namespace rig
