#pragma once

#include "engine/geometry.h"

namespace game {

/// The window at launch, in device pixels.
inline engine::Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

/// 1 while an exit popup is open.
inline int open_check = 0;
/// The level that the loading scene between levels opens.
inline int level_count = 0;
/// Where the current level has its icon ad, for the exit popup to put it back.
inline int StoreiconadX = 0;
inline int StoreiconadY = 0;

} // namespace game
