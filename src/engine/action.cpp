/*
 * Builds actions as closures that carry their own progress. tween() drives gradual changes and
 * apply() instant ones, while sequence(), together() and forever() combine other actions. Each
 * advance gets the seconds that passed and answers nothing while it is still busy, or the seconds
 * left over once it is done. The combinators pass that remainder on, so a chain loses no time
 * where one step ends and the next begins.
 */
#include "engine/action.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Leftover = std::optional<double>;

constexpr double kOvershoot = 1.70158;

/// Follows a path from where the node is, shifted by whatever else has moved it since.
Update travel(Node& node, Point target, float height) {
    // Before each step, `drift` takes in how far the node has strayed from where this action last
    // put it. If that was x 10 and another action has since made it 13, 3 is added to this and
    // every later position, so two moves add up instead of fighting.
    return [&node, target, height, start = node.position(), last = node.position(),
            drift = Point{}](float progress) mutable {
        drift += node.position() - last;
        // A parabola that is 0 at both ends and reaches `height` halfway, where 4 * 0.5 * 0.5 is
        // 1.
        const float lift = 4 * height * progress * (1 - progress);
        last = Point{std::lerp(start.x, target.x, progress), std::lerp(start.y, target.y, progress) + lift} + drift;
        node.setPosition(last);
    };
}

} // namespace

double linear(double progress) {
    return progress;
}

// Dips below 0 before it rises, so that the node first pulls back: 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
double backIn(double progress) {
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

double backOut(double progress) {
    return 1 - backIn(1 - progress);
}

// Two mirrored halves. The swing is 1 in the middle, where both formulas give 0.5 and so meet
// without a jump.
double elasticInOut(double progress) {
    constexpr double kPeriod = 0.3;
    const double fromMiddle = 2 * progress - 1;
    const double swing = std::exp2(-10 * std::abs(fromMiddle)) * std::cos(2 * std::numbers::pi * fromMiddle / kPeriod);
    return fromMiddle < 0 ? swing / 2 : 1 - swing / 2;
}

Action tween(double seconds, std::function<Update(Node&)> start, Easing easing) {
    return Action([seconds, easing, start = std::move(start), update = Update(),
                   elapsed = 0.0](Node& node, double passed) mutable -> Leftover {
        if (!update)
            update = start(node);
        elapsed += passed;
        // Also sees to a tween of no length: it skips this branch, and with it the division by
        // zero, and goes straight to its end.
        if (elapsed < seconds - kMoment) {
            update(static_cast<float>(easing(elapsed / seconds)));
            return std::nullopt;
        }
        // Bypasses the easing, so the node lands exactly on its target whatever the curve gives at
        // 1.
        update(1);
        return std::max(0.0, elapsed - seconds);
    });
}

Action apply(std::function<void(Node&)> change) {
    return Action([change = std::move(change)](Node& node, double passed) -> Leftover {
        change(node);
        return passed;
    });
}

Action deferred(std::function<Action(Node&)> make) {
    return Action([make = std::move(make), made = std::optional<Action>()](Node& node, double passed) mutable {
        if (!made)
            made = make(node);
        return made->advance(node, passed);
    });
}

Action moveTo(double seconds, Point target, Easing easing) {
    return tween(
        seconds, [target](Node& node) { return travel(node, target, 0); }, easing);
}

Action moveBy(double seconds, Point offset, Easing easing) {
    return tween(
        seconds, [offset](Node& node) { return travel(node, node.position() + offset, 0); }, easing);
}

Action jumpTo(double seconds, Point target, float height) {
    return tween(seconds, [=](Node& node) { return travel(node, target, height); });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) -> Update {
        return [=, &node, from = node.scale()](float progress) {
            node.setScale(std::lerp(from.x, scaleX, progress), std::lerp(from.y, scaleY, progress));
        };
    });
}

Action rotateTo(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) -> Update {
        // From 350 to 10 degrees, the remainder of 340 is -20, so the turn starts at -10 and goes
        // 20 degrees forward, not 340 back.
        const float from = degrees + std::remainder(node.rotation() - degrees, 360.F); // the short way round
        return [=, &node](float progress) { node.setRotation(std::lerp(from, degrees, progress)); };
    });
}

Action rotateBy(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) -> Update {
        return [=, &node, from = node.rotation()](float progress) { node.setRotation(from + degrees * progress); };
    });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) -> Update {
        return [=, &node, from = node.opacity()](float progress) {
            // The cast cuts off the fraction: halfway from 0 to 255 is 127.
            node.setOpacity(static_cast<int>(std::lerp(from, opacity, double{progress})));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action delay(double seconds) {
    // `left` falls below zero by the time that was not needed: a delay of 0.5 given 0.6 seconds
    // hands on 0.1.
    return Action([left = seconds](Node&, double passed) mutable {
        left -= passed;
        return left > kMoment ? Leftover() : std::max(0.0, -left);
    });
}

Action show() {
    return apply([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return apply([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> callback) {
    return apply([callback = std::move(callback)](Node&) { callback(); });
}

Action sequence(std::vector<Action> steps) {
    const bool endless = std::ranges::any_of(steps, &Action::endless);
    auto advance = [steps = std::move(steps), next = std::size_t{0}](Node& node, double passed) mutable {
        const unsigned stops = node.stopCount();
        Leftover left = passed;
        // A step may be a callback that stops this very sequence.
        while (left && next < steps.size() && node.stopCount() == stops) {
            left = steps[next].advance(node, *left);
            if (left)
                ++next;
        }
        return left;
    };
    return Action(std::move(advance), endless);
}

Action together(std::vector<Action> parts) {
    const bool endless = std::ranges::any_of(parts, &Action::endless);
    auto advance = [parts = std::move(parts)](Node& node, double passed) mutable {
        // The part that ends last decides what is left over. Given 1 second, parts that need 0.2
        // and 0.6 more leave 0.8 and 0.4, so the answer is 0.4. Finished parts are erased and not
        // advanced again. Without any parts, all the time is handed back.
        double least = passed;
        for (auto part = parts.begin(); part != parts.end();) {
            const Leftover left = part->advance(node, passed);
            least = std::min(least, left.value_or(least));
            part = left ? parts.erase(part) : part + 1;
        }
        return parts.empty() ? least : Leftover();
    };
    return Action(std::move(advance), endless);
}

Action forever(const Action& action) {
    // `fresh` is not run itself, so each round can start from an untouched copy with the time the
    // last one left over. An action that took no time would hand everything back, and the loop
    // would not end.
    auto advance = [round = action, fresh = action](Node& node, double passed) mutable {
        const unsigned stops = node.stopCount();
        for (Leftover left = round.advance(node, passed); left && node.stopCount() == stops;
             left = round.advance(node, *left))
            round = fresh;
        return Leftover();
    };
    return Action(std::move(advance), true);
}

} // namespace engine
