#pragma once

#include "engine/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Times that differ by less than this are the same moment: sixtieths of a second do not add up exactly.
inline constexpr double kMoment = 1e-6;

/// Something that a node does over time. It is a value: every copy runs on its own.
class Action {
public:
    /// Acts for some seconds. Once finished, it answers how many of them it did not need.
    using Advance = std::function<std::optional<double>(Node&, double seconds)>;

    explicit Action(Advance advance, bool endless = false) : advance_(std::move(advance)), endless_(endless) {}

    std::optional<double> advance(Node& node, double seconds) { return advance_(node, seconds); }
    bool endless() const { return endless_; }

private:
    Advance advance_;
    bool endless_;
};

/// Bends a progress from 0 to 1; both ends stay where they are.
using Easing = double (*)(double);
double linear(double progress);
double backIn(double progress);
double backOut(double progress);
/// With a period of 0.3.
double elasticInOut(double progress);

/// The general timed action: `start` is called when its turn comes, and gives what to do at each progress up to 1.
using Update = std::function<void(float progress)>;
Action tween(double seconds, std::function<Update(Node&)> start, Easing easing = linear);
/// The general instant action.
Action apply(std::function<void(Node&)> change);
/// An action that is only made when its turn comes.
Action deferred(std::function<Action(Node&)> make);

// Moves and jumps add to whatever else moves the node meanwhile.
Action moveTo(double seconds, Point target, Easing easing = linear);
Action moveBy(double seconds, Point offset, Easing easing = linear);
Action jumpTo(double seconds, Point target, float height);

Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action delay(double seconds);

Action show();
Action hide();
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
/// The action must take some time.
Action forever(const Action& action);

template <class... Rest> Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}
template <class... Rest> Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}
template <class... Rest> Action forever(Action first, Action second, Rest... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

} // namespace engine
