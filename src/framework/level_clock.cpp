/*
 * Builds a clock from five hidden pictures and plays it once, with sounds, after a given wait.
 * Clock_Create has to come first, since Clock_Run only runs actions on the pictures it stored.
 */
#include "framework/level_base.h"

namespace game {

void Level_Base::Clock_Create() {
    const auto addPart = [this](const char* file, Point place, Point anchor = {0.5, 0.5}) {
        return addPicture(file, place, {.z = 100, .anchor = anchor, .hidden = true});
    };
    constexpr Point kFace{546.506927, 403.600403};
    constexpr Point kPivot{544.50708, 404.000366};
    clockDimmer_ = addPart("clock_back.png", kCentre);
    clockFace_ = addPart("clock.png", kFace);
    // The hands are anchored at the middle of one edge, so rotateBy swings them around kPivot
    // instead of their own centres.
    minuteHand_ = addPart("clock_line_1.png", kPivot, {1, 0.5});
    hourHand_ = addPart("clock_line_2.png", kPivot, {0.5, 0});
    clockCap_ = addPart("clock_round.png", kFace);
    for (Picture* part : {clockFace_, minuteHand_, hourHand_, clockCap_})
        part->run(forever(jumpTo(1, part->position(), 50)));
}

void Level_Base::Clock_Run(double wait) {
    clockFace_->run(delay(wait), show(), delay(8), hide());
    clockCap_->run(delay(wait), show(), delay(8), hide());
    hourHand_->run(delay(wait), show(), rotateBy(8, 35), hide());
    minuteHand_->run(delay(wait), show(), rotateBy(8, 360), hide());
    after(wait + 8, &Level_Base::Oven_Done_Sound);
    repeat(1, &Level_Base::Oven_Timer_Sound, 7, wait);
    // The dimmer stays one second longer than the clock: with a wait of 2, the clock hides at 10
    // and the dimmer at 11.
    clockDimmer_->run(delay(wait), show(), delay(9), hide());
}

} // namespace game
