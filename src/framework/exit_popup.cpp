/*
 * Puts the leave-the-level question on screen and undoes the level's pause once it is answered.
 * While open_check is 1, Level_Base ignores new touches and moves and opens no second popup. Yes
 * and No both go through close(), which clears that flag and swaps the ads back, and then resume
 * the sound and the engine; Yes also replaces the scene.
 */
#include "framework/exit_popup.h"

#include "ads/zorvane.h"
#include "framework/globals.h"
#include "framework/shell_services.h"

namespace game {

bool Exit_PopUp_Ad_View::setUp() {
    if (!Layer::setUp())
        return false;
    // A failed Layer::setUp() has returned by now, leaving the ads and open_check as they were.
    Zorvane::hideBannerAds();
    Zorvane::hideIconAd();
    Zorvane::showRectangleBanner(rectangleBannerPostion::Standard);
    open_check = 1;

    buttons_ = {
        addButton("ex_popup_background.png", kCentre, &Exit_PopUp_Ad_View::touchEvent),
        addButton("wx_popup_panel.png", {512, 138.000122}, &Exit_PopUp_Ad_View::touchEvent),
        addButton("yes_butoon.png", {905.999023, 620}, &Exit_PopUp_Ad_View::Yes_touchEvent),
        addButton("no_button.png", {905.999023, 470}, &Exit_PopUp_Ad_View::No_touchEvent),
        addButton("moregames_button.png", {905.999023, 330}, &Exit_PopUp_Ad_View::More_touchEvent),
    };
    listenForTouches();
    return true;
}

Button* Exit_PopUp_Ad_View::addButton(const char* file, Point place, Callback callback) {
    auto* button = add<Button>(file, place);
    button->setGlobalOrder(50);
    // Binds a bare pointer to this popup, so the callback must not run after the popup is gone.
    button->onTouch(std::bind_front(callback, this));
    return button;
}

void Exit_PopUp_Ad_View::close() {
    open_check = 0;
    Zorvane::hideRectangleBanner();
    Zorvane::showBannerAdsTop();
}

void Exit_PopUp_Ad_View::Yes_touchEvent(TouchPhase phase) {
    if (phase != TouchPhase::Began)
        return;
    close();
    // Stopped before the click plays, or the click would be cut off too, and before the resume, so
    // the level's paused effects do not come back.
    speaker().stopAllEffects();
    play(kButtonClick);
    core().resume();
    speaker().resumeAllEffects();
    speaker().resumeMusic();
    core().replaceScene(createLevelSelectionScene());
}

void Exit_PopUp_Ad_View::No_touchEvent(TouchPhase phase) {
    if (phase != TouchPhase::Began)
        return;
    close();
    Zorvane::ShowIconAD();
    if (iconAdIsDue())
        showIconAd({static_cast<float>(StoreiconadX), static_cast<float>(StoreiconadY)});
    speaker().resumeAllEffects();
    speaker().resumeMusic();
    play(kButtonClick);
    core().resume();
    // The popup stays in the level, out of sight and out of reach.
    for (Button* button : buttons_)
        button->setPosition({10000, 10000});
}

// Leaves the popup open and the level paused; Yes or No must still follow.
void Exit_PopUp_Ad_View::More_touchEvent(TouchPhase phase) {
    if (phase == TouchPhase::Began)
        offerMoreGames();
}

} // namespace game
