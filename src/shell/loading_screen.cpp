/*
 * Plays the opening scene as a chain: the title's action sequence ends in a callback, a timer then
 * fills the bar step by step, and the tick that finds the bar full leaves for the title screen.
 * The label and the spinner wait 2.5 seconds on their own, which equals the title's 1 + 3 × 0.5,
 * so they appear just before the filling starts.
 */
#include "shell/loading_screen.h"

#include "ads/zorvane.h"
#include "shell/main_screen.h"

#include <iomanip>
#include <sstream>

namespace game {

bool loading_screen::setUp() {
    if (!Layer::setUp())
        return false;
    addPicture("Loding_Screen_Landscape_Bg.png", kCentre);
    Picture* title = addPicture("Loding_Screen_Title.png", {493.070435, 480.000366});
    title->run(delay(1), scaleTo(0.5, 1), scaleTo(0.5, 0, 1), scaleTo(0.5, 1),
               call([this] { after(0.1, &loading_screen::progressbar_fill_start); }));

    moreGames_ = addPicture("loading_button_more_games_.png", {74, 70}, {.scale = 0.8});
    moreGames_->run(pulse(0.7, 0.8));

    addPicture("Loding_Screen_Progress_2.png", {512, 236});
    bar_ = add<ProgressBar>("Loding_Screen_Progress_1.png", {264.112579, 266.400269}, {.anchor = {0, 1}});

    label_ = add(std::make_shared<Label>("0%", kFont, 50, Colour{}));
    label_->setPosition({512, 295.200256});
    label_->setVisible(false);
    label_->run(delay(2.5), show());

    spinner_ = addPicture("loading_ani_01.png", {549.859131, 154.800201}, {.hidden = true});
    spinner_->run(forever(flipBook({"loading_ani_01.png", "loading_ani_02.png", "loading_ani_03.png"}, 0.2)));
    spinner_->run(delay(2.5), show());

    listenForTouches(TouchClaim::Swallowed);
    return true;
}

// From 0 the bar takes fifty ticks of 2, and the next tick ends the scene.
void loading_screen::progress_done(float) {
    if (bar_->percentage() < 100) {
        bar_->setPercentage(bar_->percentage() + 2);
        std::ostringstream text;
        // Padding to three characters turns 2 into "  2%", so the text keeps the length of "100%".
        text << std::setw(3) << static_cast<int>(bar_->percentage()) << '%';
        label_->setText(text.str());
        return;
    }
    label_->setVisible(false);
    spinner_->setVisible(false);
    cancel(&loading_screen::progress_done);
    Zorvane::ShowAlertAD();
    core().replaceScene(Main_Screen::createScene());
}

void loading_screen::touchBegan(Point point) {
    if (!moreGames_->contains(point))
        return;
    // Effects are stopped before the click is played, or the click would be cut off too.
    speaker().stopAllEffects();
    play(kWoodClick);
    moreGames_->run(scaleTo(0.1, 0.9), scaleTo(0.1, 1));
    Zorvane::showMoreApps();
}

} // namespace game
