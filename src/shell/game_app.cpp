/*
 * Creates the application object, launches the first scene with its music and banner, halts the
 * loop in the background, and squeezes layers to make room for the banner.
 */
#include "shell/game_app.h"

#include "ads/zorvane.h"
#include "engine/native_entry.h"
#include "framework/globals.h"
#include "shell/loading_screen.h"

#include <iostream>

extern "C" void native_entry(void* /*javaEnvironment*/) {
    std::clog << "Veltrania: library loaded\n";
    static std::unique_ptr<game::GameApp> owner;
    // A second call builds the new application before the old one is destroyed.
    owner = std::make_unique<game::GameApp>();
}

namespace game {

bool GameApp::launch() {
    core().showFrameRate(false);
    core().setFrameInterval(1.0 / 60);
    ResolutionSize = core().windowSize();
    Device_Resosultion_Height = ResolutionSize.height;
    core().setDesignResolution(kDesignSize);

    auto scene = loading_screen::createScene();
    Zorvane::showBannerAdsTop();
    core().runScene(std::move(scene));

    speaker().playMusic(kMusic, true);
    speaker().setMusicVolume(0.6);
    speaker().setEffectsVolume(1);
    return true;
}

void GameApp::enterBackground() {
    core().stopLoop();
}

void GameApp::enterForeground() {
    core().startLoop();
}

void GameApp::GetBannerHeight(Layer& layer) {
    if (!speaker().isMusicPlaying())
        speaker().playMusic(kMusic, true);
    // A height scale other than 1 means that the layer has been squeezed already.
    if (layer.scale().y != 1)
        return;
    // Anchored at the bottom centre, the layer gives up its space at the top. A banner of 90 in a
    // window 720 high gives a scale of 0.875.
    layer.setAnchor({0.5, 0});
    const auto height = static_cast<float>(Zorvane::getBannerHeight());
    // Any other height would enlarge, flatten or flip the scene.
    if (height > 0 && height < Device_Resosultion_Height)
        layer.setScale(layer.scale().x, 1 - height / Device_Resosultion_Height);
}

} // namespace game
