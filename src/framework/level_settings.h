#pragma once

#include "engine/geometry.h"

#include <optional>

namespace game {

/// The values in which the levels differ in what they share. The defaults are what most of them use.
struct Level_Settings {
    enum class Letters { Black, Slate };

    struct NextButton {
        engine::Point waitsAt{-190.816956, 696.000427};
        /// 1 if it comes in to the right, -1 if to the left.
        float entry = 1;
    };

    double storyTime = 0;
    const char* storyText = "";
    const char* narration = "";
    /// The icon ad is centred just above this, and the exit popup remembers that centre in whole numbers.
    engine::Point iconAdFrame{950.986023, 678.000427};
    engine::Point labelOffset{40, -40};
    Letters letters = Letters::Black;
    float panelY = 110.871056;
    bool panelStretched = false;
    /// A global draw order for the story's pictures; 0 leaves them at z 100.
    float storyOrder = 0;
    float handRotation = -45;
    engine::Point levelButton{62.197014, 697.200439};
    engine::Point moreGamesButton{184.788605, 697.200439};
    /// A global draw order for those two buttons; 0 leaves them at z 100.
    float buttonOrder = 0;
    NextButton nextButton{};
    float pulse = 0.9;
    /// None in the last level, which has no next button.
    std::optional<int> nextLevel{};
    float popupOrder = 1000;
    /// From the end of the story to the first step.
    double firstStepDelay = 1;
    /// Whether tools are heard to arrive when the story ends.
    bool toolSound = true;
};

/// For levels 1 to 8.
const Level_Settings& settingsOfLevel(int number);

} // namespace game
