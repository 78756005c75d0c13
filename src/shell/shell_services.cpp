/*
 * Implements functions declared by the framework with the concrete levels, the map and the app, so
 * that their callers need not include those headers.
 */
#include "framework/shell_services.h"

#include "levels/bookey_flower.h"
#include "levels/flower_shop.h"
#include "levels/fountain_view.h"
#include "levels/garden_making.h"
#include "levels/parrot_view.h"
#include "levels/princess_dressup.h"
#include "levels/spa_view.h"
#include "levels/tree_planting.h"
#include "shell/game_app.h"
#include "shell/level_screen.h"

namespace game {

// Levels count from 1: 1 makes Garden_Making and 8 makes Princess_Dressup. Numbers outside that
// range, such as 0 or 9, give null, which the caller must be ready for.
std::shared_ptr<Scene> createLevelScene(int number) {
    static constexpr std::array kLevels{
        Garden_Making::createScene, Fountain_View::createScene,    Tree_Planting::createScene,
        Flower_Shop::createScene,   Bookey_Flower::createScene,    Parrot_View::createScene,
        Spa_View::createScene,      Princess_Dressup::createScene,
    };
    return number >= 1 && number <= std::ssize(kLevels) ? kLevels[number - 1]() : nullptr;
}

std::shared_ptr<Scene> createLevelSelectionScene() {
    return Level_Screen::createScene();
}

void squeezeUnderBanner(Layer& layer) {
    GameApp::GetBannerHeight(layer);
}

} // namespace game
