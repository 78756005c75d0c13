/*
 * Gives the screens their shared ad handling: the layer is squeezed to make room for a banner, and
 * ad positions are corrected to match.
 */
#include "framework/screen.h"

#include "ads/zorvane.h"
#include "framework/globals.h"
#include "framework/shell_services.h"

namespace game {

void Screen::keepClearOfBanner() {
    // The repeating action waits a second before its first squeeze, so this one covers the start.
    squeezeUnderBanner(*this);
    run(forever(delay(1), call([this] { squeezeUnderBanner(*this); })));
}

bool Screen::iconAdIsDue() {
    return Zorvane::isIconADLoaded() && Zorvane::getBannerHeight() > 20;
}

void Screen::showIconAd(Point centre) {
    const double banner = Zorvane::getBannerHeight();
    // The ad's y shrinks by the banner's share of the height: with a tenth taken, 400 becomes 360.
    Zorvane::showIconAd(centre.x, static_cast<float>(centre.y - banner * centre.y / Device_Resosultion_Height), 100,
                        100);
}

void Screen::addFramedIconAd(Point frame) {
    addPicture("Frame.png", frame)->setGlobalOrder(100);
    showIconAd(frame + kIconAdOffset);
}

void Screen::offerMoreGames() {
    play(kButtonClick);
    Zorvane::showMoreApps();
}

Action pulse(float scale, float back) {
    return forever(scaleTo(0.5, scale), scaleTo(0.5, back));
}

} // namespace game
