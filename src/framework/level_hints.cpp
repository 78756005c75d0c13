/*
 * Drives the one hand picture that hints at the next touch, as a looped slide, a looped blink or
 * hidden. Showing or hiding a hint first stops the previous loop, which would otherwise keep
 * moving the hand.
 */
#include "framework/level_base.h"

namespace game {

void Level_Base::Hint_Slide(Point from, Point to) {
    hintHand_->stopActions();
    hintHand_->setPosition(from);
    hintHand_->run(forever(show(), moveTo(1, to), hide(), moveTo(0.5, from)));
}

void Level_Base::Hint_Blink(Point at) {
    hintHand_->stopActions();
    hintHand_->setPosition(at);
    hintHand_->run(forever(show(), delay(0.5), hide(), delay(0.5)));
}

void Level_Base::Hint_Hide() {
    hintHand_->stopActions();
    hintHand_->setVisible(false);
}

void Level_Base::Hint_Choose(std::initializer_list<Hint> cases) {
    for (const Hint& hint : cases) {
        // The loop does not stop at a match, so the last case that holds wins. If none holds, the
        // hand is left as it was.
        if (hint.holds && hint.to)
            Hint_Slide(hint.from, *hint.to);
        else if (hint.holds)
            Hint_Blink(hint.from);
    }
}

void Level_Base::Hint_After(double wait) {
    Hint_Hide();
    after(wait, &Level_Base::GenRightPointer_Method);
}

} // namespace game
