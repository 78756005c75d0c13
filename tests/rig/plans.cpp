#include "rig/player.h"

namespace rig {

// Each is in tests/levels, beside its level's tests.
Plan gardenPlan();

Plan planOf(int level) {
    switch (level) {
    case 1:
        return gardenPlan();
    default:
        throw std::out_of_range("there is no level " + std::to_string(level));
    }
}

} // namespace rig
