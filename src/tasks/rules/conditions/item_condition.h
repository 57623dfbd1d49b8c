#pragma once

#include "tasks/rules/conditions/task_condition.h"

namespace posy {

/// Own items: those that the row lists, and those drawn for this task. The three lists run in step.
class TNCItem : public TaskCondition {
public:
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnItemCountChangCall(int itemId, int itemHaveNum);
    /// Takes the items from the player if `isRecovery` is 1.
    void OnTaskDoSubmit(int isRecovery) const;

    const std::vector<int>& GetNeedItemIds() const { return m_pNeedItemIds; }
    const std::vector<int>& GetNeedItemNums() const { return m_pNeedItemNums; }
    const std::vector<int>& GetHaveItemNums() const { return m_pHaveItemNums; }
    /// The name of each needed item's icon.
    std::vector<std::string> GetItemTaskItemIcons() const;
    /// The first item of which the player has too few, or 0.
    int GetFirstShortItemId() const;

private:
    /// Adds to the need for an item that is asked for already.
    void AddNeed(int itemId, int count);
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override { return Join(m_pNeedItemIds, m_pNeedItemNums, m_pHaveItemNums); }
    bool IsMet() const override { return AllReach(m_pHaveItemNums, m_pNeedItemNums); }
    void Measure() override;

    std::vector<int> m_pNeedItemIds, m_pNeedItemNums, m_pHaveItemNums;
};

} // namespace posy
