#include "framework/shell_services.h"

#include "levels/garden_making.h"
#include "shell/game_app.h"
#include "shell/level_screen.h"

namespace game {

std::shared_ptr<Scene> createLevelScene(int number) {
    switch (number) {
    case 1:
        return Garden_Making::createScene();
    default:
        return nullptr;
    }
}

std::shared_ptr<Scene> createLevelSelectionScene() {
    return Level_Screen::createScene();
}

void squeezeUnderBanner(Layer& layer) {
    GameApp::GetBannerHeight(layer);
}

} // namespace game
