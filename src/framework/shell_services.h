#pragma once

// What the framework needs from the shell, which alone knows every scene.

#include "engine/layer.h"

namespace game {

/// Null if there is no level of that number.
std::shared_ptr<engine::Scene> createLevelScene(int number);
std::shared_ptr<engine::Scene> createLevelSelectionScene();
void squeezeUnderBanner(engine::Layer& layer);

} // namespace game
