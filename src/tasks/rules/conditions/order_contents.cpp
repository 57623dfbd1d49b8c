#include "tasks/rules/conditions/order_contents.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/core/random.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_mgr.h"
#include "tasks/rules/task_config.h"

#include <algorithm>

namespace posy {
namespace {

using Needs = std::optional<std::vector<ItemNeed>>;

/// The first market order asks for this flower, so the board's first orders leave it alone.
constexpr int kFirstMarketFlowerId = 13002;
/// How many levels a window moves down at a time.
constexpr int kWindowStep = 5;
/// Windows that start among these first levels are stretched or cut to fit them.
constexpr int kLowLevels = 10;
constexpr int kFlowersPerOrder = 3;

struct Window {
    std::vector<int> unlocked;
    std::vector<int> all; ///< The unlocked items, then those that could be unlocked.
};

Window Search(const TaskItemData& row, int minLv, int maxLv) {
    Window found;
    std::vector<int> canUnlock;
    found.all = ItemMgr::Inst().GetTypeItemIdsBetweenLvs(static_cast<ItemTypeEnum>(row.NeedItemClassType), minLv, maxLv,
                                                         found.unlocked, canUnlock);
    return found;
}

Needs DrawOneItem(const TaskItemData& row, const std::vector<int>& pool) {
    if (pool.empty())
        return std::nullopt;
    return std::vector{ItemNeed{RandomPick(pool), row.NeedItemClassNum}};
}

Needs DrawMarketOrder(const TaskItemData& row, std::vector<int> pool) {
    for (int low = row.TakeLvMin, high = row.TakeLvMax; pool.empty() && low > 1;) {
        low = low - kWindowStep < kLowLevels ? 1 : low - kWindowStep;
        high -= kWindowStep;
        pool = Search(row, low, high).all;
    }
    Needs needs = DrawOneItem(row, pool);
    if (needs && MarketOrderMgr::Inst().IsFirstOrder())
        needs->front().itemId = kFirstMarketFlowerId;
    return needs;
}

/// The unlocked flowers of the window below the row's, and of the next one further down that has any. A flower that
/// is in both is listed twice, and so drawn more often.
std::vector<int> FindLowerFlowers(const TaskItemData& row) {
    std::vector<int> flowers;
    for (int steps = 1; row.TakeLvMin - steps * kWindowStep >= 1; ++steps) {
        const int low = row.TakeLvMin - steps * kWindowStep;
        const int high = low <= kLowLevels ? kLowLevels : row.TakeLvMax - steps * kWindowStep;
        const std::vector<int> found = Search(row, low, high).unlocked;
        flowers.insert(flowers.end(), found.begin(), found.end());
        if (steps > 1 && !found.empty())
            break;
    }
    return flowers;
}

void EraseOne(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

int DrawFlower(const std::vector<int>& current, const std::vector<int>& lower) {
    const bool wantsLower = RandomRange(0, 100) <= CommonMgr::FlowerOrderBelowFlowerRate;
    return RandomPick(current.empty() || (wantsLower && !lower.empty()) ? lower : current);
}

/// Shares `total` evenly among three draws. Draws of the same flower pool their shares.
std::vector<ItemNeed> SplitAmongFlowers(int total, const std::vector<int>& current, const std::vector<int>& lower) {
    std::vector<ItemNeed> needs;
    for (int draw = 0; draw < kFlowersPerOrder; ++draw) {
        const int flowerId = DrawFlower(current, lower);
        const int share = total / kFlowersPerOrder + (draw < total % kFlowersPerOrder ? 1 : 0);
        if (const auto same = std::ranges::find(needs, flowerId, &ItemNeed::itemId); same != needs.end())
            same->count += share;
        else if (share > 0)
            needs.push_back({flowerId, share});
    }
    return needs;
}

Needs DrawFlowerOrder(const TaskItemData& row, std::vector<int> current) {
    std::vector<int> lower = FindLowerFlowers(row);
    if (FlowerOrderTaskMgr::Inst().GetFirstOrdersState() == 1) {
        EraseOne(current, kFirstMarketFlowerId);
        EraseOne(lower, kFirstMarketFlowerId);
    }
    if (current.empty() && lower.empty())
        return std::nullopt;

    std::vector<ItemNeed> needs = SplitAmongFlowers(row.NeedItemClassNum, current, lower);
    for (ItemNeed& need : needs) {
        // Flowers from below the order's level are cheap, so it asks for a quarter more, rounded up.
        if (ItemConfigMgr::Inst().GetItemDataById(need.itemId)->ItmeLv < row.TakeLvMin)
            need.count = CommonMgr::Saturate((std::int64_t{need.count} * 5 + 3) / 4);
    }
    return needs;
}

} // namespace

Needs DrawItemNeeds(const TaskItemData& row) {
    if (row.NeedItemClassType <= 0)
        return std::nullopt;
    const Window window = Search(row, row.TakeLvMin, row.TakeLvMax);
    switch (row.TaskType) {
    case TaskTypeEnum::FlowerOrderTask: return DrawFlowerOrder(row, window.unlocked);
    case TaskTypeEnum::MarketOrderTask: return DrawMarketOrder(row, window.all);
    default: return DrawOneItem(row, window.all);
    }
}

} // namespace posy
