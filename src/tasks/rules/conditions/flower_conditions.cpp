/*
 * Checks tasks about flowers against the unlock and star records. A mode chosen from the row
 * decides which fields are used, saved and tested, so the methods that set up, load, save, test
 * and update a condition have to agree on it. The Listed modes keep a value beside each flower id,
 * the others a single count. Measuring takes stock of the present, and event calls carry that on.
 */
#include "tasks/rules/conditions/flower_conditions.h"

#include "economy/rules/item_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/data/common_mgr.h"
#include "tasks/rules/task_config.h"

#include <algorithm>

namespace posy {
namespace {

int GetStarLv(int flowerId) {
    return FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(flowerId);
}

int GetUnlockState(int flowerId) {
    return FlowerUnlockAndStarMgr::Inst().IsFlowerUnlocked(flowerId) ? 1 : 0;
}

int CountUnlocked(int quality) {
    return static_cast<int>(std::ranges::count_if(FlowerUnlockAndStarMgr::Inst().GetUnlockFlowerIds(), [=](int id) {
        // A flower without gene data counts only when any quality will do.
        const GeneData* flower = GeneConfigMgr::Inst().GetGeneDataByFlowerId(id);
        return quality == GeneConfigMgr::kAnyQuality || (flower && flower->Quality == quality);
    }));
}

/// Locked flowers count too.
int CountAtStarLv(int starLv) {
    const std::vector<int>& flowers = ItemConfigMgr::Inst().GetItemIdsByItemType(ItemTypeEnum::FlowerType);
    return static_cast<int>(std::ranges::count_if(flowers, [=](int id) { return GetStarLv(id) >= starLv; }));
}

} // namespace

void TNCUnlockFlower::InitDataByTaskId(const TaskItemData& row) {
    // A list takes precedence over a number of some quality; a row with neither leaves the
    // condition disabled.
    if (!row.UnlockFlowerIdsArr.empty()) {
        m_eMode = Mode::Listed;
        m_pUnlockFlowerIds = row.UnlockFlowerIdsArr;
    } else if (row.UnlockQualityFlowerNum > 0) {
        m_eMode = Mode::OfQuality;
        m_nUnlockFlowerQulity = row.UnlockQualityFlowerQuality;
        m_progress.need = row.UnlockQualityFlowerNum;
    }
    m_bIsEnable = m_eMode != Mode::None;
    RereadState();
}

bool TNCUnlockFlower::OnDoFlowerUnlockCall(int flowerId) {
    // Counts afresh instead of adding one, so a repeated report of the same flower changes
    // nothing.
    if (m_eMode == Mode::OfQuality)
        return m_progress.SetHave(CountUnlocked(m_nUnlockFlowerQulity));
    return SetValueOf(flowerId, m_pUnlockFlowerIds, m_pUnlockFlowerStateArr, 1);
}

void TNCUnlockFlower::ReadFields(SavedString& saved) {
    m_eMode = static_cast<Mode>(saved.Int(1, 2));
    if (m_eMode == Mode::Listed) {
        // The ids come first, since the list of states is read to match them.
        m_pUnlockFlowerIds = ReadItemIds(saved);
        m_pUnlockFlowerStateArr = ReadListFor(m_pUnlockFlowerIds, saved);
        return;
    }
    m_nUnlockFlowerQulity = saved.Int();
    m_progress.need = saved.Int();
    m_progress.have = saved.Int();
}

std::string TNCUnlockFlower::WriteFields() const {
    const int mode = static_cast<int>(m_eMode);
    return m_eMode == Mode::Listed ? Join(mode, m_pUnlockFlowerIds, m_pUnlockFlowerStateArr)
                                   : Join(mode, m_nUnlockFlowerQulity, m_progress.need, m_progress.have);
}

bool TNCUnlockFlower::IsMet() const {
    // States of 1, 0 and 1 leave the task unmet until the 0 turns to 1.
    return m_eMode == Mode::Listed ? std::ranges::count(m_pUnlockFlowerStateArr, 0) == 0 : m_progress.IsMet();
}

void TNCUnlockFlower::Measure() {
    if (m_eMode == Mode::Listed)
        m_pUnlockFlowerStateArr = ValuesOf(m_pUnlockFlowerIds, GetUnlockState);
    else
        m_progress.have = CountUnlocked(m_nUnlockFlowerQulity);
}

void TNCFlowerLvUp::InitDataByTaskId(const TaskItemData& row) {
    // The first kind of need found in the row wins: a list, then star-ups, then flowers at a
    // level.
    if (!row.FlowerLvUpIdsArr.empty()) {
        m_eMode = Mode::Listed;
        m_pShouldLvUpFlowerIds = row.FlowerLvUpIdsArr;
        m_pShouldLvUpFlowerLvArr = row.FlowerLvUpLvsArr;
    } else if (row.FlowerLvUpNum > 0) {
        m_eMode = Mode::Times;
        m_progress.need = row.FlowerLvUpNum;
    } else if (row.LvUpFlowerTypesNum > 0) {
        m_eMode = Mode::Kinds;
        m_progress.need = row.LvUpFlowerTypesNum;
        m_nFlowerLv = row.LvUpFlowerTypesLv;
    }
    m_bIsEnable = m_eMode != Mode::None;
    // Comes after the mode and the needs are set, because Measure depends on them.
    RereadState();
}

bool TNCFlowerLvUp::OnDoFlowerLvUpCall(int flowerId, int flowerNewLv, int flowerOldLv) {
    switch (m_eMode) {
    case Mode::Listed: return SetValueOf(flowerId, m_pShouldLvUpFlowerIds, m_pRealyFlowerLvArr, flowerNewLv);
    case Mode::Times: return m_progress.Advance();
    case Mode::Kinds:
        // Counts only the step across the level. For level 3, going from 2 to 4 adds one, but
        // going from 3 to 4 adds none, since that flower had reached the level before.
        return flowerOldLv < m_nFlowerLv && flowerNewLv >= m_nFlowerLv &&
               m_progress.SetHave(CommonMgr::SaturatingAdd(m_progress.have, 1));
    default: return false;
    }
}

void TNCFlowerLvUp::ReadFields(SavedString& saved) {
    m_eMode = static_cast<Mode>(saved.Int(1, 3));
    if (m_eMode == Mode::Listed) {
        m_pShouldLvUpFlowerIds = ReadItemIds(saved);
        m_pShouldLvUpFlowerLvArr = ReadListFor(m_pShouldLvUpFlowerIds, saved);
        m_pRealyFlowerLvArr = ReadListFor(m_pShouldLvUpFlowerIds, saved);
        return;
    }
    m_progress.need = saved.Int();
    // The level sits between the need and the count, as WriteFields puts it.
    if (m_eMode == Mode::Kinds)
        m_nFlowerLv = saved.Int();
    m_progress.have = saved.Int();
}

std::string TNCFlowerLvUp::WriteFields() const {
    const int mode = static_cast<int>(m_eMode);
    switch (m_eMode) {
    case Mode::Listed: return Join(mode, m_pShouldLvUpFlowerIds, m_pShouldLvUpFlowerLvArr, m_pRealyFlowerLvArr);
    case Mode::Times: return Join(mode, m_progress.need, m_progress.have);
    default: return Join(mode, m_progress.need, m_nFlowerLv, m_progress.have);
    }
}

bool TNCFlowerLvUp::IsMet() const {
    return m_eMode == Mode::Listed ? AllReach(m_pRealyFlowerLvArr, m_pShouldLvUpFlowerLvArr) : m_progress.IsMet();
}

// Times is left alone: present levels do not tell how many star-ups came since the task was taken.
void TNCFlowerLvUp::Measure() {
    if (m_eMode == Mode::Listed)
        m_pRealyFlowerLvArr = ValuesOf(m_pShouldLvUpFlowerIds, GetStarLv);
    else if (m_eMode == Mode::Kinds)
        m_progress.have = CountAtStarLv(m_nFlowerLv);
}

bool TNCFlowerLvUp::Restart() {
    // Measure does not touch the count of Times, so it has to be zeroed here.
    return m_eMode == Mode::Times ? m_progress.SetHave(0) : TaskCondition::Restart();
}

} // namespace posy
