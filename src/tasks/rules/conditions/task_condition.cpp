/*
 * Holds the arithmetic of task progress and the helpers that conditions share. Counting events go
 * through Advance, which stops at the need, while measured totals go through SetHave and may
 * exceed it.
 */
#include "tasks/rules/conditions/task_condition.h"

#include "economy/rules/item_config_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace posy {

bool TaskProgress::Advance(int step) {
    if (IsMet())
        return false;
    // The early return leaves need - have positive, so the clamp's bounds are in order. With 3 of
    // 5, a step of 4 adds 2.
    have += std::clamp(step, 0, need - have);
    return true;
}

bool TaskProgress::SetHave(int count) {
    return std::exchange(have, count) != count;
}

std::string TaskProgress::Text(std::string_view shortColour, std::string_view metColour) const {
    const std::string_view colour = IsMet() ? metColour : shortColour;
    if (colour.empty())
        return fmt::format("{}/{}", have, need);
    return fmt::format("<color={}>{}</color>/{}", colour, have, need);
}

bool TaskCondition::Restart() {
    Measure();
    return true;
}

bool TaskCondition::AllReach(const std::vector<int>& have, const std::vector<int>& need) {
    // Lists of different lengths give false, and two empty lists give true.
    return std::ranges::equal(have, need, std::greater_equal{});
}

bool TaskCondition::SetValueOf(int id, const std::vector<int>& ids, std::vector<int>& values, int value) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return false;
    values[found - ids.begin()] = value;
    return true;
}

std::string GetTaskItemIcon(int itemId) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    return item ? item->IconSmall : "";
}

} // namespace posy
