/*
 * Compares what the player owns with the items a task needs. The row's list and the drawn needs
 * are merged first and the owned counts measured after that; later changes update the count of the
 * item concerned. Submitting can take the needed amounts away.
 */
#include "tasks/rules/conditions/item_condition.h"

#include "economy/rules/item_mgr.h"
#include "framework/data/common_mgr.h"
#include "tasks/rules/conditions/order_contents.h"
#include "tasks/rules/task_config.h"

#include <algorithm>

namespace posy {

void TNCItem::InitDataByTaskId(const TaskItemData& row) {
    m_pNeedItemIds = row.NeedItemIds;
    m_pNeedItemNums = row.NeedItemNums;
    m_bIsEnable = !m_pNeedItemIds.empty();
    if (const auto drawn = DrawItemNeeds(row)) {
        m_bIsEnable = true;
        for (const ItemNeed& need : *drawn)
            AddNeed(need.itemId, need.count);
    }
    // Runs last so that each merged need gets its owned count at the same index.
    RereadState();
}

std::vector<std::string> TNCItem::GetItemTaskItemIcons() const {
    std::vector<std::string> icons;
    for (const int itemId : m_pNeedItemIds)
        icons.push_back(GetTaskItemIcon(itemId));
    return icons;
}

int TNCItem::GetFirstShortItemId() const {
    for (std::size_t i = 0; i < m_pNeedItemIds.size(); ++i) {
        // Both lists are indexed alike, so the counts must have been measured or loaded before
        // this is called.
        if (m_pHaveItemNums[i] < m_pNeedItemNums[i])
            return m_pNeedItemIds[i];
    }
    return 0;
}

void TNCItem::AddNeed(int itemId, int count) {
    const auto found = std::ranges::find(m_pNeedItemIds, itemId);
    if (found == m_pNeedItemIds.end()) {
        m_pNeedItemIds.push_back(itemId);
        m_pNeedItemNums.push_back(count);
        return;
    }
    // Five from the row and three drawn of the same item make one need of eight.
    int& need = m_pNeedItemNums[found - m_pNeedItemIds.begin()];
    need = CommonMgr::SaturatingAdd(need, count);
}

bool TNCItem::OnItemCountChangCall(int itemId, int itemHaveNum) {
    return SetValueOf(itemId, m_pNeedItemIds, m_pHaveItemNums, itemHaveNum);
}

void TNCItem::OnTaskDoSubmit(int isRecovery) const {
    if (isRecovery != 1)
        return;
    // Takes the amount needed, so what the player owns beyond it stays.
    for (std::size_t i = 0; i < m_pNeedItemIds.size(); ++i)
        ItemMgr::Inst().AddItemHaveCountByItemId(m_pNeedItemIds[i], -m_pNeedItemNums[i]);
}

void TNCItem::ReadFields(SavedString& saved) {
    m_pNeedItemIds = ReadItemIds(saved);
    m_pNeedItemNums = ReadListFor(m_pNeedItemIds, saved);
    m_pHaveItemNums = ReadListFor(m_pNeedItemIds, saved);
}

void TNCItem::Measure() {
    m_pHaveItemNums = ValuesOf(m_pNeedItemIds, [](int id) { return ItemMgr::Inst().GetItemHaveCountByItemId(id); });
}

} // namespace posy
