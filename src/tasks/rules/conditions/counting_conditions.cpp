/*
 * Turns the numbers of a task row into a need and a short list of filter values, then counts the
 * reported events that fit. Each Init method fixes the order of its filter values, and the getters
 * and event methods read them by that order. Events are ignored until the condition is enabled.
 */
#include "tasks/rules/conditions/counting_conditions.h"

#include "economy/rules/item_config_mgr.h"
#include "runtime/core/random.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

/// Quality 0 stands for any.
bool HasQuality(int itemId, int quality) {
    // An unknown item still passes when any quality will do.
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    return quality == 0 || (item && item->Quality == quality);
}

/// The source of gold that a task regards as its own. Every family after the market's borrows the branch tasks'.
SystemTypeEnum GetOwnGoldSource(TaskTypeEnum family) {
    const bool borrows = family > TaskTypeEnum::MarketOrderTask && family <= TaskTypeEnum::LandUnlockTask;
    return TaskMgr::GetSystemTypeByTaskType(borrows ? TaskTypeEnum::BranchTask : family);
}

} // namespace

void CountingCondition::Ask(int need, std::vector<int> filter) {
    m_bIsEnable = need > 0;
    // The new list must be as long as the constructor was told, because loading reads one number
    // for each value already in it.
    m_filter = std::move(filter);
    m_progress = {.need = need};
}

void CountingCondition::ReadFields(SavedString& saved) {
    for (int& field : m_filter)
        field = saved.Int();
    m_progress.need = saved.Int();
    m_progress.have = saved.Int();
}

std::string CountingCondition::WriteFields() const {
    return fmt::format("{}-{}", fmt::join(m_filter, "-"), Join(m_progress.need, m_progress.have));
}

void FlowerWorkCondition::InitDataByTaskId(const TaskItemData& row) {
    // Both kinds of flower work share PlantNum, so TaskDoType decides which of them the row is
    // for.
    if (row.TaskDoType != m_eWork || row.PlantNum <= 0)
        return;
    // The draw happens once, here, and is then saved as part of the filter, so the task keeps its
    // flower after a reload.
    if (row.PlantTargetIdsArr.empty())
        Ask(row.PlantNum, {kAnyFlower, 0});
    else
        Ask(row.PlantNum, {kOneFlower, RandomPick(row.PlantTargetIdsArr)});
}

void FlowerWorkCondition::ReadFields(SavedString& saved) {
    CountingCondition::ReadFields(saved);
    // The filter is loaded by now, so it can tell whether there is a flower to require.
    if (IsForOneFlower())
        RequireItem(GetFlowerId());
}

std::string FlowerWorkCondition::GetTaskIcon() const {
    if (!m_bIsEnable)
        return "";
    return IsForOneFlower() ? GetTaskItemIcon(GetFlowerId()) : m_sIcon;
}

void TNCExplore::InitDataByTaskId(const TaskItemData& row) {
    Ask(row.ExploreNum, {row.ExploreType});
}

void TNCTaskComp::InitDataByTaskId(const TaskItemData& row) {
    Ask(row.NeedCompTaskNum, {row.NeedCompTaskType});
}

void TNCProfits::InitDataByTaskId(const TaskItemData& row) {
    Ask(row.NeedProfitNum, {static_cast<int>(GetOwnGoldSource(row.TaskType)), row.NeedProfitSystemType});
}

bool TNCProfits::OnDoProfitsCall(int addGoldNum, SystemTypeEnum systemType) {
    // With an own source of 4, a wanted 1 counts gold from 7 but not from 4, and a wanted 7 counts
    // gold from 7 only.
    const int source = static_cast<int>(systemType), ownSource = Filter(0), wanted = GetProfitsType();
    return Count(wanted == 0 || (wanted == 1 ? source != ownSource : source == wanted), addGoldNum);
}

void TNCVideo::InitDataByTaskId(const TaskItemData& row) {
    Ask(row.WatchVideoNum, {m_nTaskSaveKey, row.WatchVideoType});
}

bool TNCVideo::OnDoWatchVideoCall(int taskSaveKey) {
    return Count(GetWatchVideoType() == 0 || (GetWatchVideoType() == 1 && taskSaveKey == m_nTaskSaveKey));
}

void TNCVaseGoodMake::InitDataByTaskId(const TaskItemData& row) {
    constexpr int kHighestQuality = 100;
    // One column holds either a quality or an id: 3 asks for goods of quality 3, while a number
    // from 101 up names one good.
    Ask(row.ArranMakeNum, {row.ArranMakeId > kHighestQuality ? kOneGood : kByQuality, row.ArranMakeId});
}

void TNCVaseGoodMake::ReadFields(SavedString& saved) {
    CountingCondition::ReadFields(saved);
    if (IsForOneVaseGood())
        RequireItem(GetNeedVaseGoodMakeId());
}

bool TNCVaseGoodMake::OnDoVaseGoodMakeCall(int vaseGoodId, int vaseGoodMakeNum) {
    const bool matches = IsForOneVaseGood() ? vaseGoodId == GetNeedVaseGoodMakeId()
                                            : HasQuality(vaseGoodId, GetNeedVaseGoodMakeQulity());
    return Count(matches, vaseGoodMakeNum);
}

void TNCVaseGoodOrder::InitDataByTaskId(const TaskItemData& row) {
    Ask(row.ArranOrderNum, {row.ArranOrderQuality});
}

bool TNCVaseGoodOrder::OnDoVaseGoodOrderCall(int vaseGoodId) {
    return Count(HasQuality(vaseGoodId, GetNeedVaseGoodOrderQulity()));
}

} // namespace posy
