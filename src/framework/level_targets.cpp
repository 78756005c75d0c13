/*
 * Makes the rings, hand markers and invisible probes that go with a level's targets, and puts them
 * away again.
 */
#include "framework/level_base.h"

namespace game {

Picture* Level_Base::addRing(Point place, const Look& look, const char* file) {
    Picture* ring = addPicture(file, place, look);
    ring->run(forever(rotateBy(5, 360)));
    return ring;
}

Picture* Level_Base::addHandMarker(Point place, bool hidden) {
    Picture* marker =
        addPicture("Hand_Indicator.png", place, {.z = 100, .scale = 0.5, .rotation = -135, .hidden = hidden});
    // The two moves cancel out, so the marker swings beside its place without drifting.
    marker->run(forever(moveBy(0.5, {20, 20}), moveBy(0.5, {-20, -20})));
    return marker;
}

Picture* Level_Base::addProbe(Point place, float scale) {
    // Hidden from the start, since it only marks a position; Probe_Follow moves it along with the
    // finger.
    return addPicture("Gen_efault.png", place, {.scale = scale, .hidden = true});
}

void Level_Base::dismiss(Node* marker) {
    // Ending the actions before hiding keeps a looping marker from carrying on.
    marker->finishActions();
    marker->setVisible(false);
}

void Level_Base::park(Node* target, Point place) {
    target->setVisible(false);
    target->setPosition(place);
}

} // namespace game
