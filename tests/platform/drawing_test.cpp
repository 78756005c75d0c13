/*
 * Checks what is really drawn: a frame is saved as a PNG, read back, and compared by colour at
 * four points around a place. The fixture writes a small two-coloured picture into a scratch
 * folder that serves as the asset folder of a blank scene. Because its quarters differ, each turn,
 * flip or partial fill gives its own pattern of colours.
 */
#include "engine/blank_scene.h"
#include "engine/skeleton.h"
#include "platform/desktop/pixels.h"
#include "rig/scratch.h"

#include <SDL_image.h>

namespace rig {
namespace {

using namespace engine;

// A base class and not a member of Drawing, because bases are built in order and the scratch
// folder must exist before BlankScene is given its path.
struct WithScratch {
    Scratch scratch;
};

/// With "flag.png", 100 by 100: its top left quarter red, its top right quarter blue, and the rest clear.
class Drawing : protected WithScratch, public BlankScene {
protected:
    static constexpr Colour kRed{255, 0, 0};
    static constexpr Colour kBlue{0, 0, 255};

    Drawing() : BlankScene({.assets = scratch / ""}) {
        // Pictures hold two pixels to a unit, so 200 by 200 pixels make 100 by 100 on the screen.
        const platform::Surface flag(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 0, SDL_PIXELFORMAT_ARGB8888));
        for (const auto& [area, colour] :
             {std::pair(SDL_Rect{0, 0, 100, 100}, 0xffff0000), {{100, 0, 100, 100}, 0xff0000ff}})
            SDL_FillRect(flag.get(), &area, colour);
        IMG_SavePNG(flag.get(), (scratch / "flag.png").c_str());
    }

    /// In a frame drawn now: top left, top right, bottom left and bottom right of a place.
    std::array<Colour, 4> around(Point place) {
        host.shot(scratch / "frame.png");
        const platform::Pixels frame = platform::decodePng(scratch / "frame.png");
        const auto at = [&](int across, int up) {
            // Places count upwards from the bottom, rows downwards from the top of a frame 1024
            // wide and 768 high. For place 100, 100 with -25 across and 25 up this is row 643,
            // column 75.
            const int index = (768 - static_cast<int>(place.y) - up) * 1024 + static_cast<int>(place.x) + across;
            const SDL_Color pixel = static_cast<const SDL_Color*>(frame.surface->pixels)[index];
            // Smoothing can leave in-between levels, so each channel is rounded to full or none
            // before comparing.
            const auto rounded = [](Uint8 level) -> Uint8 { return level > 127 ? 255 : 0; };
            return Colour{rounded(pixel.r), rounded(pixel.g), rounded(pixel.b)};
        };
        // An offset of 25 is the middle of a quarter when the picture is 100 by 100.
        return {at(-25, 25), at(25, 25), at(-25, -25), at(25, -25)};
    }
};

TEST_F(Drawing, TurnsClockwiseFlipsAndReveals) {
    layer->add<Picture>("flag.png", {100, 100});
    layer->add<Picture>("flag.png", {300, 100}, {.rotation = 90});
    layer->add<Picture>("flag.png", {500, 100})->setFlipped(true);
    // Half full, the bar shows only the left, red half. The turn of -90 degrees then brings red
    // from the top left to the bottom left.
    layer->add<ProgressBar>("flag.png", {700, 100}, {.rotation = -90})->setPercentage(50);
    auto* strip = layer->add<ProgressBar>("flag.png", {900, 100});
    strip->fillFrom(ProgressBar::Side::Right);
    strip->setPercentage(50);

    EXPECT_EQ(around({100, 100}), (std::array{kRed, kBlue, kBlack, kBlack}));
    EXPECT_EQ(around({300, 100}), (std::array{kBlack, kRed, kBlack, kBlue}));
    EXPECT_EQ(around({500, 100}), (std::array{kBlue, kRed, kBlack, kBlack}));
    EXPECT_EQ(around({700, 100}), (std::array{kBlack, kBlack, kRed, kBlack}));
    EXPECT_EQ(around({900, 100}), (std::array{kBlack, kBlue, kBlack, kBlack}));
}

TEST_F(Drawing, TurnsAPictureThatIsFarLargerThanTheScreen) {
    // The picture is 3000 wide here, but the samples stay 25 from its centre. At 100 degrees they
    // fall into the same quarters as at 90.
    layer->add<Picture>("flag.png", {500, 400}, {.scale = 30, .rotation = 100});
    EXPECT_EQ(around({500, 400}), (std::array{kBlack, kRed, kBlack, kBlue}));
}

TEST_F(Drawing, ASkeletonsBonesCarryTheirChildrenAndItsSlotsSwapRegions) {
    scratch.write("arm.atlas", "flag.png\nred 0 0 40 40\nblue 60 0 40 40\n");
    scratch.write("arm.json", R"({
        "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": -25, "y": 25}],
        "slots": [{"name": "glove", "bone": "hand", "region": "red"}],
        "animations": {"wave": {"duration": 2,
            "tracks": [{"bone": "arm", "property": "rotation", "keys": [[0, 0], [2, 180]]}],
            "swaps": [{"slot": "glove", "keys": [[0, "red"], [0.9, "blue"]]}]}}})");
    Skeleton* arm = layer->add(std::make_shared<Skeleton>("arm.json", "arm.atlas"));
    arm->setPosition({100, 100});
    arm->loop("wave", 0.5);

    // At half speed, 2 s bring the animation to 1. The arm has turned 90 of its 180 degrees, which
    // carries the hand from top left to top right, and the swap at 0.9 has made the glove blue.
    host.wait(2);
    EXPECT_EQ(around({100, 100}), (std::array{kBlack, kBlue, kBlack, kBlack}));
    // After 4.1 s in all the animation is at 2.05, so it has started again at 0.05: hardly turned,
    // and red.
    host.wait(2.1);
    EXPECT_EQ(around({100, 100}), (std::array{kRed, kBlack, kBlack, kBlack}));
}

TEST_F(Drawing, AFadeShowsTheOldSceneThenBlackThenTheNew) {
    layer->add<Picture>("flag.png", {100, 100});
    const auto next = makeScene("");
    next->add<Picture>("flag.png", {100, 100})->setFlipped(true);
    core().replaceScene(next, 0.8);
    // The samples fall 0.1, 0.4 and 0.7 s into a fade of 0.8 s, whose darkest point is halfway.
    // The new picture is flipped, so its top left is blue.
    for (const Colour expected : {kRed, kBlack, kBlue}) {
        host.wait(expected == kRed ? 0.1 : 0.3);
        EXPECT_EQ(around({100, 100})[0], expected);
    }
}

TEST_F(Drawing, ClearPixelsAtAnEdgeTakeItsColourAndEmptyMarginsAreDropped) {
    const platform::Pixels flag = platform::decodePng(scratch / "flag.png");
    // Only the upper 100 of the 200 rows have colour, so nearly all of the empty half has to be
    // gone.
    EXPECT_LT(flag.surface->h, 110);
    // Row 100 is the first one below the red. It stays fully clear but takes on red, so that
    // smoothing across the edge does not mix in black.
    const SDL_Color belowRed = static_cast<const SDL_Color*>(flag.surface->pixels)[100 * 200 + 10];
    EXPECT_EQ(belowRed.r, 255);
    EXPECT_EQ(belowRed.a, 0);
}

} // namespace
} // namespace rig
