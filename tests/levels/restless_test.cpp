/*
 * Plays each level from 1 to 8 with seeds 1 to 12, and stops at the first seed that fails,
 * printing a script to replay it.
 */
#include "rig/expectations.h"

namespace rig {
namespace {

class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, CannotWedgeTheLevelOrStrandATool) {
    for (unsigned seed = 1; seed <= 12; ++seed)
        if (const std::optional<Failure> failure = playRestlessly(GetParam(), seed))
            FAIL() << failure->what << "\nFor build/replay:\n" << failure->script;
}

INSTANTIATE_TEST_SUITE_P(Level, RestlessPlayer, testing::Range(1, 9), testing::PrintToStringParamName());

} // namespace
} // namespace rig
