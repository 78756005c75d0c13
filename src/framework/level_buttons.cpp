/*
 * Creates a level's buttons, answers taps on them and places the icon ad. Positions, draw order
 * and the presence of a next button come from settings_, so Buttons_Create has to run before a tap
 * handler tests a picture. Each tap handler returns early unless the point lies on its own button.
 */
#include "ads/zorvane.h"
#include "framework/globals.h"
#include "framework/level_base.h"
#include "framework/loading_ad.h"

namespace game {

void Level_Base::Buttons_Create() {
    levelButton_ = addPicture("level_button.png", settings_.levelButton);
    raise(levelButton_, settings_.buttonOrder);

    moreGamesButton_ = addPicture("moregames_button.png", settings_.moreGamesButton);
    raise(moreGamesButton_, settings_.buttonOrder);
    moreGamesButton_->run(pulse(settings_.pulse));

    if (!settings_.nextLevel)
        return;
    nextButton_ = addPicture("nhext_button.png", settings_.nextButton.waitsAt);
    nextButton_->setGlobalOrder(1);
    nextButton_->run(pulse(settings_.pulse));
}

void Level_Base::NextButton_SlideIn(double wait) {
    // An entry of -1 reverses the distance, for a button that waits on the other side.
    // Buttons_Create makes this button only when nextLevel is set.
    Tool_Slide(nextButton_, kRightward * settings_.nextButton.entry, wait);
}

void Level_Base::LevelButton_Tap(Point point) {
    if (!levelButton_->contains(point))
        return;
    ExitPopup_Open();
    play(kButtonClick);
    Level_ButtonExtra();
}

void Level_Base::MoreGames_Tap(Point point) {
    if (!moreGamesButton_->contains(point))
        return;
    play(kButtonClick);
    Level_ButtonExtra();
    Zorvane::showMoreApps();
}

void Level_Base::NextButton_Tap(Point point) {
    // nextLevel is tested first because without it Buttons_Create never assigns nextButton_, and
    // the later tests dereference it.
    if (!settings_.nextLevel || !nextButton_->visible() || !nextButton_->contains(point))
        return;
    // It slides in across the level button. A tap on both has just opened the popup, which must stay answerable.
    if (open_check != 0)
        return;
    level_count = *settings_.nextLevel;
    speaker().stopAllEffects();
    play(kButtonClick);
    // Once hidden, the button fails the visible() test above, so a second tap during the 0.8
    // transition cannot start another scene change.
    nextButton_->setVisible(false);
    core().replaceScene(Loading_AD::createScene(), 0.8);
}

void Level_Base::IconAd_Place() {
    const Point centre = settings_.iconAdFrame + kIconAdOffset;
    if (iconAdIsDue()) {
        addPicture("Frame.png", settings_.iconAdFrame, {.z = 50});
        showIconAd(centre);
    }
    // Stored whether or not an ad is due. The cast drops the fraction, so 950.9 becomes 950.
    StoreiconadX = static_cast<int>(centre.x);
    StoreiconadY = static_cast<int>(centre.y);
}

} // namespace game
