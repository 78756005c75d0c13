#include "rig/player.h"

namespace rig {

// Each is in tests/levels, beside its level's tests.
Plan gardenPlan();
Plan fountainPlan();
Plan plantingPlan();
Plan flowerShopPlan();
Plan bouquetPlan();
Plan parrotPlan();
Plan spaPlan();
Plan dressupPlan();

Plan planOf(int level) {
    static constexpr std::array kPlans{
        gardenPlan, fountainPlan, plantingPlan, flowerShopPlan, bouquetPlan, parrotPlan, spaPlan, dressupPlan,
    };
    return kPlans.at(level - 1)();
}

} // namespace rig
