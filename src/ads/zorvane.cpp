/*
 * Turns the game's ad calls into calls on one Java class, each picked by method name and JNI
 * signature. Orders go through request() and questions through ask(). Both look up the current
 * Java bridge at each call, so nothing here has to be set up first. The Java names often differ
 * from the C++ ones, and a renamed Java method has to be changed here as well.
 */
#include "ads/zorvane.h"

#include "engine/engine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace game {
namespace {

using engine::Java;

// The signature has to match the arguments, as `(I)V` does for one int.
void request(const char* method, const char* signature = "()V", std::initializer_list<int> arguments = {}) {
    if (Java::current)
        Java::current->call({Zorvane::kBridgeClass, method, signature}, arguments);
}

std::string ask(const char* method) {
    return Java::current ? Java::current->askText({Zorvane::kBridgeClass, method, "()Ljava/lang/String;"}) : "";
}

} // namespace

void Zorvane::ShowAlertAD() {
    request("ShowAlertAD");
}

void Zorvane::ShowIconAD() {
    request("IconAdShow");
}

bool Zorvane::isIconADLoaded() {
    return ask("isIconLoaded") == "YES";
}

int Zorvane::getBannerHeight() {
    using Limits = std::numeric_limits<int>;
    // An empty or unreadable answer becomes 0. One beyond the range of int, such as 3000000000,
    // stops at 2147483647 instead of wrapping round.
    const long long height = std::strtoll(ask("bannerHeight").c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(height, Limits::min(), Limits::max()));
}

void Zorvane::showMoreApps() {
    request("moreApps");
}

void Zorvane::showInterstitialAds() {
    request("interstitialAd");
}

void Zorvane::showBannerAdsTop() {
    request("bannerAdTop");
}

void Zorvane::hideBannerAds() {
    request("hideBanner");
}

void Zorvane::showRectangleBanner(rectangleBannerPostion position) {
    request("showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Zorvane::hideRectangleBanner() {
    request("rectangleBannerHide");
}

void Zorvane::showIconAd(float x, float y, float width, float height) {
    const engine::ScreenBox box = engine::core().toScreen({x, y}, {width, height});
    request("showIconAd", "(IIII)V", {box.left, box.top, box.width, box.height});
}

// The service takes a box without size as the order to hide the ad.
void Zorvane::hideIconAd() {
    showIconAd(0, 0, 0, 0);
}

} // namespace game
