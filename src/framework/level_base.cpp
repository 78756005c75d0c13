#include "framework/level_base.h"

#include "ads/zorvane.h"
#include "framework/exit_popup.h"
#include "framework/globals.h"

namespace game {

bool Level_Base::setUp() {
    if (!Layer::setUp())
        return false;
    keepClearOfBanner();
    Zorvane::hideIconAd();
    GenVar = kStoryShowing;
    speaker().preloadEffect("cheer.mp3");
    speaker().preloadEffect("Claping.mp3");

    Level_SetUp();
    Story_Create();

    const double firstStep = settings_.storyTime + settings_.firstStepDelay;
    after(settings_.storyTime, &Level_Base::IconAd_Method);
    Level_FirstTools(settings_.storyTime);
    if (settings_.toolSound)
        after(settings_.storyTime, &Level_Base::ToolCome_Sound);
    after(firstStep + 0.1, &Level_Base::GenRightPointer_Method);
    after(firstStep, &Level_Base::GenVar_0);
    Level_StoryTimers();

    listenForTouches();
    return true;
}

void Level_Base::setStep(int step) {
    if (inHand_)
        letGo();
    GenVar = step;
}

void Level_Base::setStep(int step, std::span<int> finishedGroup) {
    setStep(step);
    std::ranges::fill(finishedGroup, kGroupClosed);
}

void Level_Base::touchBegan(Point point) {
    // Under a banner the popup is squeezed with the level, and leaves a strip of it uncovered.
    if (open_check != 0)
        return;
    LevelButton_Tap(point);
    MoreGames_Tap(point);
    NextButton_Tap(point);
    if (GenVar == kStoryShowing && startButton_->contains(point))
        Story_Start();
    else
        Level_PickUps(point);
}

void Level_Base::touchMoved(Point point) {
    // A finger that was down before the popup opened must not play on behind it.
    if (open_check == 0)
        Level_TouchMoved(point);
}

void Level_Base::ExitPopup_Open() {
    if (open_check != 0)
        return;
    // Made first: paused without a popup, the level could never be resumed.
    auto popup = Exit_PopUp_Ad_View::create();
    if (!popup)
        return;
    speaker().pauseAllEffects();
    speaker().pauseMusic();
    core().pause();
    add(std::move(popup))->setGlobalOrder(settings_.popupOrder);
}

void Level_Base::raise(Node* node, float globalOrder) {
    node->setZ(globalOrder > 0 ? 0 : 100);
    node->setGlobalOrder(globalOrder);
}

} // namespace game
