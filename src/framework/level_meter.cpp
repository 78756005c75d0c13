/*
 * Turns rubbing with a tool into opacity changes on patches and progress on a bar. Rub_Step does
 * this for one finger position, Patches_Finish clears away patches that have passed their limit,
 * and once Rub_Completes finds the bar full, Rub_Close sends tool and meter off. The sign of
 * Rubbing::change sets the direction throughout: negative fades pictures out, positive brings them
 * in.
 */
#include "framework/level_base.h"

namespace game {
namespace {

/// 245 strokes fill a bar.
constexpr double kStrokeShare = 0.408163265306122;

// A patch counts strokes as far as these opacities, and is finished beyond them.
constexpr int kFaintest = 11;
constexpr int kBrightest = 244;

// The limits themselves still accept a stroke. With a change of -1, a patch at 255 takes 245
// strokes to get to 10, which is one full bar; with +1, going from 0 to 245 takes as many.
bool rubbedEnough(const Picture* faded, double change) {
    return change < 0 ? faded->opacity() < kFaintest : faded->opacity() > kBrightest;
}

} // namespace

void Level_Base::Meter_Create(Point backWaitsAt, Point barsAt, std::initializer_list<ProgressBar**> bars) {
    const Look upright{.z = 200, .scale = 0.6, .rotation = -90};
    meterBack_ = addPicture("progressbar_back.png", backWaitsAt, upright);
    // The back waits to one side of the bars, and this is the direction from there towards them.
    // Meter_SlideOut negates it to leave the same way.
    meterInward_ = backWaitsAt.x < barsAt.x ? kRightward : kLeftward;
    for (ProgressBar** bar : bars)
        *bar = add<ProgressBar>("progressbar_front.png", barsAt, upright);
}

void Level_Base::Meter_SlideIn(double wait) {
    Tool_Slide(meterBack_, meterInward_, wait);
}

void Level_Base::Meter_SlideOut(ProgressBar* bar, double wait) {
    Tool_Slide({meterBack_, bar}, -meterInward_, wait);
}

void Level_Base::Meter_Add(ProgressBar* bar, double amount) {
    bar->setPercentage(static_cast<float>(bar->percentage() + amount));
}

bool Level_Base::Meter_Completes(ProgressBar* bar, double threshold, float reset) {
    if (bar->percentage() < threshold)
        return false;
    // Resetting lets the bar be filled again, and with a reset below the threshold the next call
    // returns false.
    bar->setPercentage(reset);
    return true;
}

int Level_Base::Rub_Step(const Rubbing& rubbing, Point finger) {
    const Tool& tool = *rubbing.tool;
    Probe_Follow(tool, finger);
    int strokes = 0;
    for (const Patch& patch : rubbing.patches) {
        // A finished patch adds nothing to the bar, so rubbing one spot for longer cannot fill it.
        if (!tool.reaches(patch.hit) || rubbedEnough(patch.faded, rubbing.change))
            continue;
        patch.faded->setOpacity(static_cast<int>(patch.faded->opacity() + rubbing.change));
        Meter_Add(rubbing.bar, kStrokeShare);
        if (tool.loop.file)
            ToolLoop_Resume(*tool.loop.id);
        ++strokes;
    }
    return strokes;
}

bool Level_Base::Patch_Finish(const Patch& patch, const Rubbing& rubbing) {
    if (!rubbedEnough(patch.faded, rubbing.change))
        return false;
    Item_Sparkle(patch.sparkle, rubbing.sparkleScale, 0.01);
    // The limit itself does not count as rubbed enough, so a second call will not sparkle again
    // for this patch. Fading out parks the faded picture; fading in keeps it on view and parks
    // only the hit area.
    patch.faded->setOpacity(rubbing.change < 0 ? kFaintest : kBrightest);
    (rubbing.change < 0 ? patch.faded : patch.hit)->setPosition(kParked);
    if (patch.marker)
        dismiss(patch.marker);
    return true;
}

void Level_Base::Patches_Finish(const Rubbing& rubbing) {
    for (const Patch& patch : rubbing.patches)
        Patch_Finish(patch, rubbing);
}

bool Level_Base::Rub_Completes(const Rubbing& rubbing) {
    if (!Meter_Completes(rubbing.bar))
        return false;
    // Strokes stop short of the extremes, so the opacities are set here to fully clear or fully
    // opaque.
    for (const Patch& patch : rubbing.patches)
        patch.faded->setOpacity(rubbing.change < 0 ? 0 : kOpaque);
    return true;
}

void Level_Base::Rub_Close(const Rubbing& rubbing, int nextStep, float toolLeavesBy) {
    Tool_Drop(*rubbing.tool, nextStep);
    if (rubbing.tool->probe)
        park(rubbing.tool->probe);
    Tool_Leave(*rubbing.tool, toolLeavesBy);
    Meter_SlideOut(rubbing.bar, 1);
}

} // namespace game
