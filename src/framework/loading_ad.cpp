/*
 * Fills a loading bar between two levels while the ads change over. setUp swaps the banner for a
 * rectangle ad and builds the pictures; two seconds later progressbar_fill_start begins a
 * repeating timer, and progress_done moves the bar on at each tick. Once the bar is full, the same
 * method brings the banner back, asks for an interstitial and replaces the scene if there is a
 * level to open.
 */
#include "framework/loading_ad.h"

#include "ads/zorvane.h"
#include "framework/globals.h"
#include "framework/shell_services.h"

namespace game {

bool Loading_AD::setUp() {
    if (!Layer::setUp())
        return false;
    Zorvane::hideBannerAds();
    Zorvane::showRectangleBanner(rectangleBannerPostion::Standard);
    addPicture("loading_bg.png", kCentre);
    if (Zorvane::isIconADLoaded())
        addFramedIconAd({83.830833, 104.400162});

    constexpr Point kBar{512, 90.366409};
    addPicture("progressbar_back50.png", {-384, kBar.y})->run(delay(1), moveTo(0.5, kBar, elasticInOut));
    bar_ = add<ProgressBar>("progressbar_front50.png", kBar);

    std::vector<std::string> frames;
    for (const std::size_t frame : {1, 2, 3, 1, 2, 3, 1, 2})
        frames.push_back(numbered("loading_%d.png", frame));
    animation_ = addPicture(frames.front(), {447.999969, 170.400192}, {.scale = 1.3});
    animation_->run(forever(flipBook(frames, 0.2)));

    moreGames_ = addPicture("moregames_button.png", {943.774902, 90.000191});
    label_ = add(std::make_shared<Label>("0%", kFont, 40, Colour{}));
    label_->setPosition({669.746521, 180.000229});
    label_->setVisible(false);

    after(2, &Loading_AD::progressbar_fill_start);
    listenForTouches();
    return true;
}

void Loading_AD::touchBegan(Point point) {
    if (moreGames_->contains(point))
        offerMoreGames();
}

void Loading_AD::progressbar_fill_start(float) {
    animation_->setVisible(true);
    every(0.1, &Loading_AD::progress_done);
}

void Loading_AD::progress_done(float) {
    // Two points every tenth of a second take an empty bar to 100 in 50 calls, about five seconds;
    // the call after that does the leaving.
    if (bar_->percentage() < 100) {
        label_->setVisible(true);
        bar_->setPercentage(bar_->percentage() + 2);
        fillCount_ += 2;
        label_->setText(std::to_string(fillCount_));
        return;
    }
    label_->setVisible(false);
    animation_->setVisible(false);
    Zorvane::hideRectangleBanner();
    Zorvane::showBannerAdsTop();
    Zorvane::showInterstitialAds();
    // The timer repeats, so without this the ads would be asked for again a tenth of a second
    // later.
    cancel(&Loading_AD::progress_done);
    // Nothing comes before the first level, so this scene never leads to it.
    if (auto level = level_count > 1 ? createLevelScene(level_count) : nullptr)
        core().replaceScene(std::move(level));
}

} // namespace game
