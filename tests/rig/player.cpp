/*
 * Plays the game through the host as a finger would, by looking for pictures, pressing, dragging
 * and lifting. A plan supplies the turns, and `playCarefully` repeats them until the plan is
 * finished or its patience runs out. Drags stop as soon as the level's step changes, because their
 * target may then no longer matter.
 */
#include "rig/player.h"

#include "framework/globals.h"

#include <cmath>

namespace rig {
namespace {

constexpr double kStep = 1.0 / Journal::kStepsASecond;

} // namespace

// At least 12 by 12 units must lie on the screen. Null counts as unseen, so callers can pass on a
// failed search.
bool canBeSeen(const Picture* picture) {
    constexpr float kFingertip = 12;
    if (!picture || !picture->visible() || picture->opacity() == 0)
        return false;
    const Box seen = picture->box().clippedTo(kScreen);
    return seen.width >= kFingertip && seen.height >= kFingertip;
}

// Aims at the middle of the part on the screen, since the centre of a picture that is half outside
// could not be touched.
Point aimAt(const Picture* picture) {
    return picture->box().clippedTo(kScreen).centre();
}

const Picture* Player::firstSeen(std::string_view pattern) const {
    const std::vector<const Picture*> found = pictures(pattern);
    const auto seen = std::ranges::find_if(found, canBeSeen);
    return seen == found.end() ? nullptr : *seen;
}

Point Player::toWindow(Point point) const {
    const Point window = engine::core().scene()->layer()->toWorld()(point);
    return {std::clamp(window.x, 1.F, kScreen.width - 1), std::clamp(window.y, 1.F, kScreen.height - 1)};
}

// Throws if no finger is down.
Point Player::finger() const {
    return engine::core().scene()->layer()->toWorld().inverse(host.finger().value());
}

Point Player::probeOffset() const {
    const game::Tool* tool = host.level()->toolInHand();
    return tool ? tool->probeOffset : Point{};
}

void Player::lift() {
    if (host.finger())
        host.up();
}

// Presses only a picture that stayed in place for one step, since a moving one could slip from
// under the finger. When it returns false, it has put no finger down.
bool Player::press(const Picture* picture) {
    if (!canBeSeen(picture))
        return false;
    const Point before = picture->position();
    host.wait(kStep);
    if (!canBeSeen(picture) || picture->position() != before)
        return false;
    down(aimAt(picture));
    return true;
}

bool Player::tap(const Picture* picture) {
    const bool pressed = press(picture);
    lift();
    return pressed;
}

// On success the finger stays down, ready to drag; on failure it is lifted. A player that fumbles
// first picks the tool up and drops it, then waits 1.5 seconds before trying again.
bool Player::pickUp(const Picture* picture) {
    if (fumbles && press(picture)) {
        const bool held = host.level()->toolInHand();
        lift();
        host.wait(held ? 1.5 : 0);
    }
    const int before = step();
    if (press(picture) && (step() != before || host.level()->toolInHand()))
        return true;
    lift();
    return false;
}

void Player::dragTo(Point target) {
    constexpr float kUnitsAStep = 16;
    const Point from = finger();
    const Point way = target - from;
    // A way of 100 units takes 6 strides of about 16.7 units. Even no distance at all takes one
    // stride, so there is always a move.
    const int strides = std::max(1, static_cast<int>(std::hypot(way.x, way.y) / kUnitsAStep));
    const int before = step();
    for (int stride = 1; stride <= strides && step() == before; ++stride) {
        move(from + way * (static_cast<float>(stride) / static_cast<float>(strides)));
        // Halfway is stride 3 of 6, and stride 1 of 1.
        if (midDrag && stride == (strides + 1) / 2)
            midDrag();
    }
}

void Player::bringToolTo(Point target) {
    // The tool works at an offset from the finger, so the finger stops short by that much.
    dragTo(target - probeOffset());
}

void Player::rub(Point target, const std::function<bool()>& enough) {
    const int before = step();
    const Point middle = target - probeOffset();
    dragTo(middle);
    // The limit of 300 strokes ends the rubbing even if `enough` never holds.
    for (int stroke = 0; stroke < 300 && step() == before && !enough(); ++stroke)
        move(middle + engine::direction(static_cast<float>(stroke) * 40) * 12);
}

void Player::carry(const Picture* tool, const Picture* target) {
    if (!target || !pickUp(tool))
        return;
    bringToolTo(target->position());
    nudge();
    lift();
}

void Player::nudge() {
    const Point at = finger();
    // Moves towards the middle of the screen, so that the nudge cannot leave it.
    move(at + Point{at.x < kScreen.centre().x ? 3.F : -3.F, 0});
}

bool isFinished(Player& player, const Plan& plan) {
    if (plan.finished)
        return plan.finished(player);
    const Picture* button = player.picture("nhext_button.png");
    return canBeSeen(button) && !button->busy();
}

void playCarefully(Player& player, const Plan& plan, double patience) {
    // Patience is counted in virtual seconds, so the speed of the machine does not matter.
    const double deadline = player.host.now() + patience;
    player.lift();
    while (game::open_check != 0 || !isFinished(player, plan)) {
        if (player.host.now() > deadline)
            throw Foul("the careful player is stuck at step " + std::to_string(player.step()));
        if (game::open_check != 0)
            player.tap(player.firstSeen("no_button.png"));
        else
            plan.takeTurn(player);
        player.lift();
        // Time passes even when a turn does nothing, so a stuck player does reach the deadline.
        player.host.wait(0.2);
    }
}

void goOnToNextLevel(Player& player) {
    player.tap(player.picture("nhext_button.png"));
    player.host.wait(7.2);
}

} // namespace rig
