// The native methods of BridgeTest.java.

#include "ads/zorvane.h"
#include "engine/application.h"
#include "rig/host.h"

#include <jni.h>

#include <thread>

using game::Zorvane;

extern "C" {

JNIEXPORT jboolean Java_BridgeTest_applicationExists(JNIEnv*, jclass) {
    return engine::Application::current() != nullptr;
}

// The window and the design resolution are set before the requests, since showIconAd() converts
// its box from design units to screen pixels.
JNIEXPORT void Java_BridgeTest_requestEverything(JNIEnv*, jclass) {
    const rig::Host host({.window = {1280, 720}});
    engine::core().setDesignResolution(game::kDesignSize);
    Zorvane::ShowAlertAD();
    Zorvane::ShowIconAD();
    Zorvane::showMoreApps();
    Zorvane::showInterstitialAds();
    Zorvane::showBannerAdsTop();
    Zorvane::hideBannerAds();
    Zorvane::showRectangleBanner(game::rectangleBannerPostion::Standard);
    Zorvane::hideRectangleBanner();
    Zorvane::showIconAd(512, 384, 100, 100);
    Zorvane::hideIconAd();
}

JNIEXPORT jboolean Java_BridgeTest_isIconLoaded(JNIEnv*, jclass) {
    return Zorvane::isIconADLoaded();
}

/// Many times within one native call, where leaked references would pile up.
JNIEXPORT jint Java_BridgeTest_bannerHeight(JNIEnv*, jclass) {
    // Local references last until the native method returns to Java, so nothing frees them between
    // these calls unless the bridge does so itself.
    for (int i = 0; i < 200; ++i)
        Zorvane::getBannerHeight();
    return Zorvane::getBannerHeight();
}

// A new std::thread is not attached to the Java VM, so the bridge has to obtain a JNIEnv for it.
// The join comes before height is read, which also keeps the captured reference valid.
JNIEXPORT jint Java_BridgeTest_bannerHeightOnAThreadWithoutJava(JNIEnv*, jclass) {
    int height = -1;
    std::thread([&height] { height = Zorvane::getBannerHeight(); }).join();
    return height;
}
}
