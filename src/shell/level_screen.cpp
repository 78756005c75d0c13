/*
 * Shows the map on which a level is chosen. The set-up places the buttons, the animated characters
 * and the one that walks; a touch on a level sends the walker there, and the level opens shortly
 * after. Once a level is chosen, further touches on levels are ignored, while the other buttons
 * still answer.
 */
#include "shell/level_screen.h"

#include "ads/zorvane.h"
#include "framework/shell_services.h"
#include "shell/main_screen.h"

namespace game {
namespace {

void paceUpAndDown(const std::vector<Picture*>& character, float distance) {
    // Every frame of the stack gets the same moves, so the character stays in one piece whichever
    // frame is showing. The way back undoes the way out, so it never drifts.
    for (Picture* frame : character)
        frame->run(forever(moveBy(10, {distance, 0}), flip(true), moveBy(10, {-distance, 0}), flip(false)));
}

} // namespace

// The order counts: entry i belongs to the picture numbered i + 1. The flag marks places to the
// left of the walker's start at x = 304.68, such as 94.65, for which it is turned round.
const std::array<Level_Screen::Stop, 8> Level_Screen::kStops{{
    {{699.493042, 58.800159}, &Level_Screen::Level1},
    {{374.98587, 171.60022}, &Level_Screen::Level2},
    {{94.64772, 252.000275}, &Level_Screen::Level3, true},
    {{181.182968, 458.40033}, &Level_Screen::Level4, true},
    {{495.774658, 577.200439}, &Level_Screen::Level5},
    {{620.169067, 376.800293}, &Level_Screen::Level6},
    {{839.211426, 618.000427}, &Level_Screen::Level7},
    {{916.732605, 391.200287}, &Level_Screen::Level8},
}};

bool Level_Screen::setUp() {
    if (!Layer::setUp())
        return false;
    keepClearOfBanner();
    addPicture("levelscreen_background.png", kCentre);
    for (std::size_t i = 0; i < kStops.size(); ++i)
        levelButtons_[i] = addPicture(numbered("levelscreen_no_%d.png", i + 1), kStops[i].place);
    if (iconAdIsDue())
        addFramedIconAd({80.225174, 673.2005});

    homeButton_ = addPicture("home_button.png", {70.3097, 72.000175});
    moreGames_ = addPicture("moregames_button.png", {212.732285, 76.800156}, {.z = 50});
    moreGames_->run(pulse(1.1));
    for (const char* petals : {"WhiteFlower.plist", "YellowFlower.plist"})
        add<Emitter>(petals, {512, 800}, {.z = 5000});

    walker_ = addCharacter("9%d.png", 7, {304.675995, 417.600342}, 0.85);
    paceUpAndDown(addCharacter("8%d.png", 7, {-150, 681.600464}, 0.85), 1500);
    paceUpAndDown(addCharacter("7%d.png", 6, {528.225342, 211.200287}, 1), 800);
    listenForTouches();
    return true;
}

/// A stack of pictures that take turns, a tenth of a second each.
std::vector<Picture*> Level_Screen::addCharacter(const char* pattern, std::size_t frameCount, Point place,
                                                 float scale) {
    const auto turns = [](std::size_t count) { return delay(0.1 * static_cast<double>(count)); };
    std::vector<Picture*> frames;
    for (std::size_t i = 0; i < frameCount; ++i) {
        frames.push_back(addPicture(numbered(pattern, i + 1), place, {.scale = scale}));
        // Each frame's cycle has the same length, which keeps the stack in step. Of seven frames,
        // the third waits 0.2 seconds, shows for 0.1 and stays hidden for 0.4, which makes 0.7.
        frames.back()->run(forever(turns(i), show(), turns(1), hide(), turns(frameCount - i - 1)));
    }
    return frames;
}

void Level_Screen::touchBegan(Point point) {
    if (homeButton_->contains(point)) {
        core().replaceScene(Main_Screen::createScene());
        play(kButtonClick);
    }
    if (moreGames_->contains(point))
        offerMoreGames();
    if (levelChosen_)
        return;
    for (std::size_t i = 0; i < kStops.size(); ++i)
        if (levelButtons_[i]->contains(point))
            walkTo(kStops[i]);
}

void Level_Screen::walkTo(const Stop& stop) {
    levelChosen_ = true;
    // The walk takes 2 seconds, so the walker stands at its goal for half a second before the
    // level opens.
    after(2.5, stop.open);
    for (Picture* frame : walker_)
        frame->run(flip(stop.behind), moveTo(2, stop.place + Point{0, 20}));
    play(kButtonClick);
}

void Level_Screen::openLevel(int number) {
    Zorvane::showInterstitialAds();
    core().replaceScene(createLevelScene(number));
}

} // namespace game
