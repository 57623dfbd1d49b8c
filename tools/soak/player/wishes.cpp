/*
 * Turns the state of the game into a shopping list for the bot, and picks the flower to grow from
 * it. Wishes::Read walks the tasks, the lab, the orders and the customers from the most to the
 * least urgent, and the helpers append to one Wishes, so the order of the calls becomes the order
 * of the lists. Goals also reserve what they need in the kept counts, which Spare and
 * SpareSeedlings subtract from what is held. The result is a snapshot and must be read again once
 * the game has moved on.
 */
#include "soak/player/wishes.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "shop/rules/vase_config.h"
#include "shop/rules/vase_good_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

// Both kinds are listed as wishes, but only a Goal reserves its items in keptItems; for a Sideline
// the other chores may still spend them.
enum class Urgency { Goal, Sideline };

int CountIn(const std::map<int, int>& counts, int id) {
    return counts.contains(id) ? counts.at(id) : 0;
}

const CultivateDate& CropOf(int flowerId) {
    // The row depends on the flower's present star level, so the yield changes when it gains a
    // star. A row must exist, as the result is dereferenced unchecked.
    return *CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(
        flowerId, FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(flowerId));
}

int Remaining(const CountingCondition& condition) {
    return condition.IsMeetCondition() ? 0 : condition.GetProgress().need - condition.GetProgress().have;
}

void AddItem(Wishes& wishes, Wish wish, Urgency urgency) {
    wishes.items.push_back(wish);
    // Needs for the same item add up: goals of 5 and 3 keep 8, while `items` holds them as two
    // separate wishes.
    if (urgency == Urgency::Goal)
        wishes.keptItems[wish.itemId] += wish.count;
}

void AddBouquets(Wishes& wishes, int goodId, int count, Urgency urgency) {
    const FlowerShopVaseGoodMakeMgr& bench = FlowerShopVaseGoodMakeMgr::Inst();
    // Bouquets of this kind already on the bench are taken off: with 4 wanted and 3 being made,
    // flowers and vases are asked for 1 more.
    count -= bench.GetMakeVaseGoodId() == goodId ? bench.GetMakeVaseGoodNum() : 0;
    if (count <= 0 || !VaseGoodMgr::Inst().IsCanMakeVaseGood(goodId))
        return;
    wishes.bouquets.push_back({goodId, count});
    const VaseGoodsData& good = *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(goodId);
    for (const int flowerId : good.GetFlowerIds())
        AddItem(wishes, {flowerId, good.GetVase().NeedFlowerNum * count}, urgency);
    // The first free vase is left out, so a bouquet in it asks for flowers alone.
    if (good.VaseId != CommonMgr::FirstFreeVaseId)
        AddItem(wishes, {good.VaseId, count}, urgency);
}

int FirstBouquetOf(int quality) {
    // A quality of 0 accepts every bouquet. The first in the table's order that can be made wins,
    // and 0 means that there is none.
    for (const int goodId : VaseGoodsConfigMgr::Inst().GetVaseGoodIds()) {
        const bool fits = quality == 0 || VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(goodId)->Quality == quality;
        if (fits && VaseGoodMgr::Inst().IsCanMakeVaseGood(goodId))
            return goodId;
    }
    return 0;
}

int FlowerToStar(const TNCFlowerLvUp& need) {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    // Flowers that the task names come first, in its own order; the search below runs only if none
    // of them falls short.
    for (std::size_t i = 0; i < need.GetShouldLvUpFlowerIds().size(); ++i) {
        if (need.GetRealyFlowerLvArr()[i] < need.GetShouldLvUpFlowerLvArr()[i])
            return need.GetShouldLvUpFlowerIds()[i];
    }
    // The nearest to the mark, and of those the best.
    int nearest = 0;
    for (const int flowerId : flowers.GetUnlockFlowerIds()) {
        const int stars = flowers.GetFlowerStarLv(flowerId);
        // The mark is at least 2 and at most what the flower can reach: a task that asks for 0
        // gives 2, and one that asks for 5 gives 4 for a flower whose MaxLv is 4.
        const int mark = std::min(std::max(need.GetShouldLvUpFlowerToLv(), 2),
                                  GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId)->MaxLv);
        // With `>=` a later flower replaces an earlier one of equal stars. For a mark of 3 and
        // flowers at 1, 2 and 2 stars, the last is chosen, so the order of the unlocked list
        // matters.
        if (stars < mark && stars >= flowers.GetFlowerStarLv(nearest))
            nearest = flowerId;
    }
    return nearest;
}

void AddTask(Wishes& wishes, const TaskPtr& task, Urgency urgency) {
    if (!task)
        return;
    const TNCItem& items = task->pTNCItem;
    for (std::size_t i = 0; i < items.GetNeedItemIds().size(); ++i) {
        const Wish wish{items.GetNeedItemIds()[i], items.GetNeedItemNums()[i]};
        AddItem(wishes, wish, urgency);
        // The wish above carries the full count, but only the missing bouquets are to be made:
        // with 5 needed and 2 held, 3 are added along with their flowers and vases.
        if (VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(wish.itemId))
            AddBouquets(wishes, wish.itemId, wish.count - Held(wish.itemId), urgency);
    }
    if (const TNCVaseGoodMake& make = task->pTNCVaseGoodMake; Remaining(make) > 0) {
        const int goodId =
            make.IsForOneVaseGood() ? make.GetNeedVaseGoodMakeId() : FirstBouquetOf(make.GetNeedVaseGoodMakeQulity());
        AddBouquets(wishes, goodId, Remaining(make), urgency);
    }
    if (task->pTNCPlant.IsForOneFlower())
        wishes.flowersToWater.insert(wishes.flowersToWater.end(), Remaining(task->pTNCPlant),
                                     task->pTNCPlant.GetFlowerId());
    if (task->pTNCCultivate.IsForOneFlower() && Remaining(task->pTNCCultivate) > 0)
        wishes.flowersToSow.push_back(task->pTNCCultivate.GetFlowerId());
    // The first task to name a flower keeps the place, as with the trip below, so the more urgent
    // tasks must be added first.
    if (!task->pTNCFlowerLvUp.IsMeetCondition() && wishes.flowerToStar == 0)
        wishes.flowerToStar = FlowerToStar(task->pTNCFlowerLvUp);
    if (Remaining(task->pTNCExplore) > 0 && wishes.tripMap == 0)
        wishes.tripMap = task->pTNCExplore.GetExploreType();
    wishes.wantsCustomers |= Remaining(task->pTNCVaseGoodOrder) > 0;
    wishes.wantsWatering |= urgency == Urgency::Goal && Remaining(task->pTNCPlant) > 0;
}

void AddLab(Wishes& wishes) {
    const std::vector<int>& offered = FlowerUnlockAndStarMgr::Inst().GetCanUnlockFlowerIds();
    if (offered.empty())
        return;
    // Only the lowest id on offer is saved up for, which keeps the needs of several flowers from
    // tying up everything at once. The minimum of an empty list is undefined, hence the return
    // above.
    const GeneData& flower = *GeneConfigMgr::Inst().GetGeneDataByFlowerId(std::ranges::min(offered));
    wishes.keptItems[CommonMgr::GoldItemId] += flower.UnlockCost;
    for (const FlowerNeed& need : FlowerUnlockAndStarMgr::GetUnlockNeeds(flower)) {
        if (need.isSeedling)
            wishes.keptSeedlings[need.itemId] += need.num;
        else
            AddItem(wishes, {need.itemId, need.num}, Urgency::Goal);
    }
}

void AddStar(Wishes& wishes) {
    if (wishes.flowerToStar == 0)
        return;
    const int stars = FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(wishes.flowerToStar);
    for (const FlowerNeed& need : FlowerUnlockAndStarMgr::GetStarUpNeedItemAndNum(stars))
        AddItem(wishes, {need.itemId, need.num}, Urgency::Goal);
}

void AddCustomers(Wishes& wishes) {
    for (const Ref<IDRoadOrderNpc>& npc : RoadNpcMgr::Inst().GetLandRoadOrderNpcList()) {
        const CustomerOrder& order = npc->GetBtnOrder().FindAbove<LandRoadNpcTemplate>()->GetOrder();
        // The bouquets themselves are kept although customers are a Sideline, so that they are not
        // spent elsewhere; the flowers for those still to be made are not reserved.
        wishes.keptItems[order.vaseGoodId] += order.vaseGoodCount;
        AddBouquets(wishes, order.vaseGoodId, order.vaseGoodCount - Held(order.vaseGoodId), Urgency::Sideline);
    }
}

} // namespace

int Held(int itemId) {
    return ItemMgr::Inst().GetItemHaveCountByItemId(itemId);
}

int Gold() {
    return Held(CommonMgr::GoldItemId);
}

int Diamonds() {
    return Held(CommonMgr::DiamondItemId);
}

int Seedlings(int flowerId) {
    return FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(flowerId);
}

const LandLvUpData* NextPlot() {
    return LandLvUpConfigMgr::Inst().GetLandLvUpDataInListById(LandItemMgr::Inst().GetNextUnlockLandItemId());
}

int YieldOf(int flowerId) {
    return CropOf(flowerId).HarvestTimes * CropOf(flowerId).HarvestNum;
}

std::map<int, int> FlowerSupply() {
    std::map<int, int> supply;
    // Every flower gets an entry, even at 0, because NextFlower tells flowers from other items by
    // whether the supply contains them.
    for (const int flowerId : FlowerUnlockAndStarMgr::Inst().GetAllFlowerIds())
        supply[flowerId] = Held(flowerId);
    for (int landId = CommonMgr::FirstLandItemId; landId <= CommonMgr::FinalLandItemId; ++landId) {
        const LandStateData plot = LandItemMgr::Inst().GetLandStateByLandId(landId);
        if (const auto* crop = CultivateConfigMgr::Inst().GetCultivateDateByCultivateId(plot.LandFlowerCultivateId))
            supply[crop->FlowerId] += (crop->HarvestTimes - plot.LandHarvestTimes) * crop->HarvestNum;
    }
    return supply;
}

Wishes Wishes::Read() {
    Wishes wishes;
    for (const TaskPtr& task : MainTaskMgr::Inst().GetTakeMainTaskList())
        AddTask(wishes, task, Urgency::Goal);
    // The next plot becomes a goal only once the player's level allows it, so nothing is hoarded
    // for it too early.
    if (const LandLvUpData* plot = NextPlot(); plot && plot->UnlockLv <= PlayerMgr::Inst().PlayerLv())
        AddTask(wishes, LandUnlockTaskMgr::Inst().GetTaskItem(), Urgency::Goal);
    AddLab(wishes);
    // Must follow the main tasks and the plot, which may have set flowerToStar. A flower named by
    // a task added later is still remembered, but nothing is kept for its star.
    AddStar(wishes);
    AddTask(wishes, MarketOrderTaskMgr::Inst().GetMarketOrderTaskItemClass(), Urgency::Goal);
    AddTask(wishes, BranchTaskMgr::Inst().GetTaskItemClass(), Urgency::Sideline);
    for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot) {
        if (FlowerOrderTaskMgr::Inst().GetSlotState(slot) == FlowerOrderSlotState::Normal)
            AddTask(wishes, FlowerOrderTaskMgr::Inst().GetTaskItemClass(slot), Urgency::Sideline);
    }
    AddCustomers(wishes);
    for (const TaskPtr& task : DailyTaskMgr::Inst().GetTaskItemClassList())
        AddTask(wishes, task, Urgency::Sideline);
    return wishes;
}

int Wishes::Spare(int itemId) const {
    // Falls below zero when the goals need more than is held.
    return Held(itemId) - CountIn(keptItems, itemId);
}

int Wishes::SpareSeedlings(int flowerId) const {
    return Seedlings(flowerId) - CountIn(keptSeedlings, flowerId);
}

int Wishes::NextFlower(std::map<int, int> supply, bool (*isOffered)(const Wishes&, int flowerId)) const {
    for (const Wish& wish : items) {
        // The supply is the method's own copy and is used up wish by wish. With 10 held and wishes
        // for 6 and then 7, it goes to 4 and then to -3, so the second wish finds the shortage. A
        // flower that is short but not offered is passed over.
        if (supply.contains(wish.itemId) && (supply[wish.itemId] -= wish.count) < 0 && isOffered(*this, wish.itemId))
            return wish.itemId;
    }
    const auto plenty = [&](int flowerId) {
        // Works on what the wishes have left of the supply, and the lowest value wins. Squaring
        // DropExp1 favours the flowers with more of it: at a supply of 10 and a yield of 6, a
        // DropExp1 of 2 gives 4, and one of 4 gives 1 and is chosen.
        return static_cast<double>(supply[flowerId] + YieldOf(flowerId)) / std::pow(CropOf(flowerId).DropExp1, 2);
    };
    std::vector<int> offered = FlowerUnlockAndStarMgr::Inst().GetAllFlowerIds();
    std::erase_if(offered, [&](int flowerId) { return !isOffered(*this, flowerId); });
    return offered.empty() ? 0 : std::ranges::min(offered, {}, plenty);
}

} // namespace posy
