/*
 * Keeps the values for all eight levels in one constant table and looks them up by level number.
 * An entry names only what differs from the defaults in Level_Settings, so changing a default
 * changes every level that does not override it. The table lasts as long as the program, so
 * callers may hold on to the returned reference.
 */
#include "framework/level_settings.h"

#include <array>

namespace game {
namespace {

// Used in exactly the entries that also set panelStretched, for which Story_Create scales the
// panel to 1.2 in height. Change the two together.
constexpr float kTallPanelY = 129.483353;
// Shared by levels 4 and 5, which place the icon ad near the left edge instead of at the default x
// of about 951.
constexpr engine::Point kLeftIconAd{84, 672.000427};

// Position decides the level number: the first entry is level 1, and each nextLevel names the
// entry after it, so inserting or reordering entries means renumbering those links. The fields of
// an entry must follow their order of declaration in the struct, or it will not compile. Level 4
// overrides only where the next button waits and keeps the default entry of 1, while level 5 waits
// on the right and so needs -1.
constexpr std::array<Level_Settings, 8> kLevels{{
    {
        .storyTime = 6.0,
        .storyText = "It's gardening time. Garden area is totally ruined. Let's make it beautiful.",
        .narration = "Gardenspeech.mp3",
        .nextLevel = 2,
        .popupOrder = 101,
    },
    {
        .storyTime = 6.5,
        .storyText =
            "The fountain area in Veltrania is so messed up. Let's clean it and make it the way it was before.",
        .narration = "Fountain_Speech.mp3",
        .labelOffset = {20, -20},
        .panelY = kTallPanelY,
        .panelStretched = true,
        .nextLevel = 3,
    },
    {
        .storyTime = 4.5,
        .storyText = "Let's plant some new Trees and Flowers in Princess Veltrania.",
        .narration = "TreeSpeech.mp3",
        .nextLevel = 4,
    },
    {
        .storyTime = 7.0,
        .storyText =
            "We have lovely flowers on Princess Veltrania. Let's decorate the flower shop with beautiful flowers.",
        .narration = "FlowerShop.mp3",
        .iconAdFrame = kLeftIconAd,
        .labelOffset = {40, -20},
        .panelY = kTallPanelY,
        .panelStretched = true,
        .levelButton = {63.098427, 63.600178},
        .moreGamesButton = {191.999878, 63.600178},
        .nextButton = {{-176.39444, 63.600178}},
        .nextLevel = 5,
    },
    {
        .storyTime = 7.5,
        .storyText = "We have different variety of flowers in Princess Veltrania. Let's try our creative hands on "
                     "making a bouquet.",
        .narration = "Bouquet.mp3",
        .iconAdFrame = kLeftIconAd,
        .labelOffset = {40, -20},
        .letters = Level_Settings::Letters::Slate,
        .panelY = kTallPanelY,
        .panelStretched = true,
        .storyOrder = 101,
        .handRotation = 90,
        .levelButton = {67.605499, 508.800385},
        .moreGamesButton = {67.605499, 363.600281},
        .buttonOrder = 1,
        .nextButton = {{1447.380554, 690.000488}, -1},
        .pulse = 1.1,
        .nextLevel = 6,
    },
    {
        .storyTime = 6.5,
        .storyText = "We have unique Parrot here in Princess Veltrania. It is injured. Let's take care of it.",
        .narration = "Parrotspeech.mp3",
        .labelOffset = {20, -40},
        .panelY = kTallPanelY,
        .panelStretched = true,
        .nextLevel = 7,
    },
    {
        .storyTime = 4.0,
        .storyText = "Let's give Princess a Spa and Makeup treatment and make her beautiful.",
        .narration = "Spaspeech.mp3",
        .nextLevel = 8,
    },
    {
        .storyTime = 3.0,
        .storyText = "Let's Dress up a Princess of Veltrania.",
        .narration = "PrincessDressup.mp3",
        .iconAdFrame = {723.098694, 672.000427},
        .labelOffset = {40, -45},
        .letters = Level_Settings::Letters::Slate,
        .levelButton = {156.844971, 690.000488},
        .moreGamesButton = {286.844971, 690.000488},
        .pulse = 1.1,
        .firstStepDelay = 0,
        .toolSound = false,
    },
}};

} // namespace

const Level_Settings& settingsOfLevel(int number) {
    // Levels count from 1 and the array from 0. A number out of range makes at() throw: 9 gives
    // index 8, one past the end, and 0 gives -1, which the cast turns into a huge index.
    return kLevels.at(static_cast<std::size_t>(number - 1));
}

} // namespace game
