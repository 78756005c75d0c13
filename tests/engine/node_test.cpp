/*
 * Checks how nodes are measured, ordered, drawn as text and released, on squares of 100 by 100 and
 * a few labels and emitters in the blank scene.
 */
#include "engine/blank_scene.h"

namespace rig {
namespace {

using namespace engine;
using Nodes = BlankScene;

// With the anchor at (1, 0.1) and a scale of 2, the picture is 200 wide and lies from -200 to 0,
// with its bottom at -0.1 × 200 = -20. A positive rotation turns clockwise, so a square standing
// on its anchor comes to lie to the right of it.
TEST_F(Nodes, ABoxSurroundsTheScaledTurnedAnchoredPicture) {
    const std::vector<std::pair<Look, Box>> cases{
        {{.hidden = true}, {-50, -50, 100, 100}},
        {{.anchor = {1, 0.1}, .scale = 2}, {-200, -20, 200, 200}},
        {{.anchor = {0.5, 0}, .rotation = 90}, {0, -50, 100, 100}},
        {{.rotation = -45}, {-70.711, -70.711, 141.421, 141.421}},
        {{.scale = 0}, {0, 0, 0, 0}},
    };
    for (const auto& [look, expected] : cases) {
        const Box box = addSquare({}, look)->box();
        EXPECT_THAT((std::array{box.left, box.bottom, box.width, box.height}),
                    testing::Pointwise(testing::FloatNear(0.001),
                                       {expected.left, expected.bottom, expected.width, expected.height}));
    }
    // Boxes that merely touch count as overlapping, at a corner or with a box of no size, while a
    // gap of 0.01 is enough to part them.
    EXPECT_TRUE(addSquare()->overlaps(addSquare({100, 100})));
    EXPECT_TRUE(addSquare()->overlaps(addSquare({50, 0}, {.scale = 0})));
    EXPECT_FALSE(addSquare()->overlaps(addSquare({100.01, 0})));
}

// A z of 5000 stays below any of the lifted branches here, and the button's 50 is weighed only
// inside the popup.
TEST_F(Nodes, AGlobalOrderLiftsAWholeBranchAndCountsOnlyWithinTheNearestLiftedAncestor) {
    Node* popup = addSquare();
    popup->setGlobalOrder(1000);
    Node* button = popup->add(std::make_shared<Node>());
    button->setGlobalOrder(50);
    Node* story = addSquare();
    story->setGlobalOrder(101);
    Node* burst = addSquare({}, {.z = 5000});
    Node* earlier = addSquare({}, {.z = 9});
    Node* later = addSquare();
    // Sorts once while one square still has z 9, so the second call has to notice the change to 0.
    // The tie is then settled by the order of adding.
    layer->drawingOrder(true);
    earlier->setZ(0);

    EXPECT_THAT(layer->drawingOrder(true), testing::ElementsAre(layer, earlier, later, burst, story, popup, button));
}

// The space at index 3 has no letter node. Letter 4 starts the second line, so its x is 0 again
// and its y is lower than the first line's 100.
TEST_F(Nodes, ALabelWrapsBetweenWordsAndItsLettersShowOneByOne) {
    Label* label = layer->add(std::make_shared<Label>("abc defgh", game::kFont, 30, kBlack, Size{100, 100}));
    label->setOpacity(0);
    label->letter(4)->setOpacity(kOpaque);

    EXPECT_EQ(label->letter(3), nullptr);
    EXPECT_EQ(label->letter(0)->position(), (Point{0, 100}));
    EXPECT_EQ(label->letter(4)->position().x, 0);
    EXPECT_LT(label->letter(4)->position().y, 70);
    EXPECT_EQ(label->letter(5)->opacity(), 0);
}

TEST_F(Nodes, ABurstThatHasBurntOutLeavesTheStep) {
    const Emitter* burst = layer->add<Emitter>("Gen_Par.plist", {});
    const Emitter* shower = layer->add<Emitter>("ShowerGame.plist", {});
    host.wait(0.2);
    EXPECT_GT(burst->particleCount(), 0U);

    host.wait(6);
    EXPECT_EQ(burst->particleCount(), 0U);
    EXPECT_GT(shower->particleCount(), 0U);
    EXPECT_THAT(host.all<Emitter>(), testing::ElementsAre(shower));
}

// A weak pointer does not keep the image alive, so the square is what holds it until its scene
// goes.
TEST_F(Nodes, APictureIsReleasedWithTheLastSceneThatUsesIt) {
    addSquare();
    const std::weak_ptr<Image> image = core().assets().image("Gen_efault.png");
    EXPECT_FALSE(image.expired());
    core().runScene(makeScene(""));
    EXPECT_TRUE(image.expired());
}

} // namespace
} // namespace rig
