#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <map>
#include <utility>

namespace posy {

/// The player's seedlings, by flower and star level. They are not items. Any other flower or star has none, and
/// cannot be given any.
class FlowerSeedlingMgr : public Singleton<FlowerSeedlingMgr> {
public:
    void InitData();

    int GetFlowerSeedingNumByFlowerIdAndStarLv(int flowerId, int flowerStarLv) const;
    int GetFlowerSeedingAllNumByFlowerId(int flowerId) const;

    /// Adds a signed amount, stopping at 0, and returns the new count.
    int AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(int flowerId, int flowerStarLv, int addNum);
    /// Spends the lowest stars first, as far as they go.
    void CostFlowerSeedingByFlowerId(int flowerId, int costNum);
    /// Takes one seedling of the lowest star, and returns its cultivate id; 0 if there is none.
    int OnFlowerSeedingBeSeededByFlowerId(int flowerId);

    /// With the flower's id.
    Signal<int> seedlingNumChanged;

private:
    std::map<std::pair<int, int>, int> m_countByFlowerAndStar;
};

} // namespace posy
