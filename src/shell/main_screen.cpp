/*
 * Builds the title screen, whose pictures fly in from outside the view on staggered delays. Timers
 * started in setUp() take over with endless idle motions once the flights have ended, and touches
 * are tested against the two buttons that setUp() stored.
 */
#include "shell/main_screen.h"

#include "shell/level_screen.h"

namespace game {

bool Main_Screen::setUp() {
    if (!Layer::setUp())
        return false;
    keepClearOfBanner();
    addPicture("mainscreen_bg.png", kCentre);

    // She blinks: the second picture has her eyes shut.
    constexpr Point kPrincess{396.61969, 384.000336};
    addPicture("mainscreen_girl_1.png", kPrincess)->run(forever(delay(3), hide(), delay(0.5), show()));
    // Both loops last 3 + 0.5 seconds, which keeps the two pictures in step.
    addPicture("mainscreen_girl_2.png", kPrincess, {.hidden = true})
        ->run(forever(delay(3), show(), delay(0.5), hide()));
    if (iconAdIsDue())
        addFramedIconAd({217.239334, 668.400452});

    addPicture("parrot_mainscrenn.png", {-468.450905, 612.000427})->run(delay(1), moveTo(1, {31.549095, 612.000427}));
    title_ = addPicture("tittle2.png", {786.929688, 1171.600403});
    title_->run(delay(2), moveTo(1, {786.929688, 671.600403}));

    // Two pictures meet here: one waits hidden until second 4, just when the button lands on it.
    constexpr Point kPlay{695.88739, 306.000305};
    addPicture("play_butoon_animation.png", kPlay, {.hidden = true})->run(delay(4), show());
    playButton_ = addPicture("play_button2.png", {715.88739, -193.999695});
    playButton_->run(delay(3), moveTo(1, kPlay, backOut));
    moreGames_ = addPicture("moregames_button.png", {938.366394, -305.599808}, {.z = 50});
    moreGames_->run(delay(3), moveTo(1, {938.366394, 194.400192}, backOut));

    // The title lands after 2 + 1 seconds and the buttons after 3 + 1. An idle motion that began
    // earlier would mix with the flight.
    after(3, &Main_Screen::Title_Anim);
    after(4, &Main_Screen::Play_Anim);
    repeat(1, &Main_Screen::ToolBack_Sound, 2, 1);
    listenForTouches();
    return true;
}

void Main_Screen::Title_Anim(float) {
    // The two moves cancel out, so the title does not drift from where it landed.
    title_->run(forever(moveBy(1, {0, -50}), moveBy(1, {0, 50})));
}

void Main_Screen::Play_Anim(float) {
    playButton_->run(pulse(1.1));
    moreGames_->run(pulse(1.1));
}

void Main_Screen::touchBegan(Point point) {
    if (playButton_->contains(point)) {
        core().replaceScene(Level_Screen::createScene());
        play(kButtonClick);
    }
    if (moreGames_->contains(point))
        offerMoreGames();
}

} // namespace game
