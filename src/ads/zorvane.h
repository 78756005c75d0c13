#pragma once

namespace game {

enum class rectangleBannerPostion { Standard = 1 };

/// The bridge to the ad service, which is the Java part of the app. Without it, requests do nothing and no ad is
/// loaded.
class Zorvane {
public:
    static constexpr const char* kBridgeClass = "veltrania/AdBridge";

    Zorvane() = delete;

    static void ShowAlertAD();
    static void ShowIconAD();
    static bool isIconADLoaded();
    /// In device pixels.
    static int getBannerHeight();
    static void showMoreApps();
    static void showInterstitialAds();
    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// The box is given by its centre and size, in design units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
};

} // namespace game
