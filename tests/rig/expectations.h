#pragma once

#include "rig/player.h"

#include <gmock/gmock.h>

namespace rig {

/// Times are whole steps, so they are compared to within one.
inline constexpr double kOneStep = 1.01 / Journal::kStepsASecond;

inline testing::Matcher<std::vector<double>> AreAt(const std::vector<double>& times) {
    return testing::Pointwise(testing::DoubleNear(kOneStep), times);
}

inline testing::AssertionResult standsAt(const engine::Node* node, Point place) {
    const Point at = node->position();
    if (std::abs(at.x - place.x) < 0.01F && std::abs(at.y - place.y) < 0.01F)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y;
}

/// A row of a playthrough's table: so long after the first `cause` comes an `effect`.
struct Beat {
    std::string cause;
    double seconds;
    std::string effect;
};

inline void expectBeats(const Journal& journal, const std::vector<Beat>& beats) {
    for (const auto& [cause, seconds, effect] : beats) {
        const std::vector<double> causes = journal.timesOf(cause);
        ASSERT_FALSE(causes.empty()) << cause;
        EXPECT_THAT(journal.timesOf(effect), testing::Contains(testing::DoubleNear(causes.front() + seconds, kOneStep)))
            << effect << ", " << seconds << " s after " << cause;
    }
}

/// Every value that `GenVar` has taken, with a blank between each two.
inline std::string stepsTaken(const Journal& journal) {
    std::string steps;
    for (const std::string& step : journal.after("step "))
        steps += (steps.empty() ? "" : " ") + step;
    return steps;
}

/// A level that has just been opened, and a player for it.
template <int Number> class LevelTest : public testing::Test {
protected:
    LevelTest() { host.openLevel(Number); }

    /// Plays carefully until `done` holds between two turns.
    void playUntil(const std::function<bool()>& done) {
        Plan shortened = plan;
        shortened.finished = [&](Player&) { return done(); };
        playCarefully(player, shortened);
    }
    void playUntilStep(int step) {
        playUntil([&] { return host.step() == step; });
    }
    void finish() { playCarefully(player, plan); }

    Host host;
    Player player{host};
    Plan plan = planOf(Number);
};

} // namespace rig
