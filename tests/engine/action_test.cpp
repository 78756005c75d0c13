/*
 * Checks the timing rules of actions and timers on an otherwise empty scene. Each test starts
 * some, moves the host's clock on, and compares the square's state or the layer's notes with what
 * that time should have brought.
 */
#include "engine/blank_scene.h"

namespace rig {
namespace {

using namespace engine;
using Actions = BlankScene;

// The move takes 0.33 seconds and the longest of the three joint actions 0.2, so everything is
// over by 0.54. The comparisons are exact: an action must end on its target, not on a sum of
// rounded steps.
TEST_F(Actions, ThatRunAloneEndExactlyOnTheirTargets) {
    for (const Easing easing : {linear, backIn, backOut, elasticInOut}) {
        Picture* square = addSquare({0.1, 383.7});
        square->run(moveTo(0.33, {2000, 0.3}, easing), together(scaleTo(0.07, 0), rotateTo(0.2, -90), fadeOut(0.11)));
        host.wait(0.54);
        EXPECT_EQ(square->position(), (Point{2000, 0.3}));
        EXPECT_EQ(square->scale(), Point{});
        EXPECT_EQ(square->rotation(), -90);
        EXPECT_EQ(square->opacity(), 0);
        EXPECT_FALSE(square->busy());
    }
}

// Half way, the move has added 50 to x and the jump is at its height of 50. After the square is
// set to (1000, 50), the remaining halves add 50 to x and take 50 from y, which gives (1050, 0).
TEST_F(Actions, MovesAndJumpsAddUpAndRespectAPositionSetMeanwhile) {
    Picture* square = addSquare({}, {.hidden = true});
    square->run(moveTo(1, {100, 0}));
    square->run(jumpTo(1, {0, 0}, 50));
    host.wait(0.5);
    EXPECT_TRUE(standsAt(square, {50, 50}));

    square->setPosition({1000, 50});
    host.wait(0.5);
    EXPECT_TRUE(standsAt(square, {1050, 0}));
}

// One step before the end the value is about 254.97. It reads 254 because it is cut down, not
// rounded.
TEST_F(Actions, AFadeFrom254Reads255OnlyAtItsEnd) {
    Picture* square = addSquare({}, {.opacity = 254});
    square->run(fadeIn(0.5));
    host.wait(0.5 - 1.0 / 60);
    EXPECT_EQ(square->opacity(), 254);
    host.wait(1.0 / 60);
    EXPECT_EQ(square->opacity(), 255);
}

// A round lasts 0.07 seconds, and 700 / 0.07 = 10000. If the leftover of a step were dropped, a
// round would take five whole steps and only 8400 would fit.
TEST_F(Actions, RepeatsCarryLeftoverTimeForward) {
    int rounds = 0;
    layer->run(forever(delay(0.013), show(), delay(0.057), call([&] { ++rounds; })));
    host.wait(700);
    EXPECT_EQ(rounds, 10000);
}

// The hide() after the callback must not run, since its sequence was stopped. The new move has
// half a second left, hence 30. The callback also adds a child and changes its z while the step is
// under way.
TEST_F(Actions, ACallbackMayStopItsOwnSequenceAndStartAnother) {
    Picture* square = addSquare();
    square->run(delay(0.5), call([&] {
                    square->stopActions();
                    square->run(moveBy(1, {60, 0}));
                    addSquare()->setZ(-1);
                }),
                hide());
    host.wait(1);
    EXPECT_TRUE(square->visible());
    EXPECT_TRUE(standsAt(square, {30, 0}));
}

// The sequence jumps to its end, while the endless turn has none and goes on: 0.5 × 60 = 30
// degrees.
TEST_F(Actions, FinishingSkipsToTheEndOfAllThatHaveOne) {
    Picture* square = addSquare();
    square->run(delay(3), moveBy(1, {60, 0}), hide());
    square->run(forever(rotateBy(1, 60)));
    square->finishActions();
    EXPECT_TRUE(standsAt(square, {60, 0}));
    EXPECT_FALSE(square->visible());

    host.wait(0.5);
    EXPECT_NEAR(square->rotation(), 30, 0.01);
}

using Timers = BlankScene;

// Both fall into the first step of 1/60 second, and the one started later is due earlier.
TEST_F(Timers, DueInOneStepFireInTheOrderOfTheirTimes) {
    layer->after(0.012, &NotingLayer::second);
    layer->after(0.010, &NotingLayer::first);
    host.wait(1.0 / 60);
    EXPECT_EQ(notes, "first second ");
}

// The repeat replaces the pending after() of the same member, so nothing fires at second 1. It
// then fires once and twice more. In the second part the cancel at 1.999 comes just before the
// second firing.
TEST_F(Timers, AreReArmedRepeatedAndCancelledByTheirMember) {
    layer->after(1, &NotingLayer::first);
    layer->repeat(1, &NotingLayer::first, 2, 2);
    host.wait(1.9);
    EXPECT_EQ(notes, "");
    host.wait(10);
    EXPECT_EQ(notes, "first first first ");

    notes.clear();
    layer->every(1, &NotingLayer::first);
    layer->after(1.999, &NotingLayer::cancelFirst);
    host.wait(5);
    EXPECT_EQ(notes, "first ");
}

// Neither wait of 5 seconds counts. Only the last 0.5 does, which is half the move and too short
// for the timer at 0.6.
TEST_F(Timers, StandStillWithTheActionsWhilePausedOrInTheBackground) {
    Picture* square = addSquare();
    square->run(moveBy(1, {60, 0}));
    layer->after(0.6, &NotingLayer::first);
    core().pause();
    host.wait(5);
    core().resume();
    core().stopLoop();
    host.wait(5);
    core().startLoop();
    host.wait(0.5);
    EXPECT_TRUE(standsAt(square, {30, 0}));
    EXPECT_EQ(notes, "");
}

} // namespace
} // namespace rig
