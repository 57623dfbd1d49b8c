#pragma once

#include "tasks/rules/task_part.h"

namespace posy {

enum class SystemTypeEnum;

// What a task pays is drawn when it is built, and saved with it. A disabled reward holds nothing, so it pays nothing.

/// Diamonds, gold, experience and energy.
class TaskBaseReward : public TaskPart {
public:
    void InitDataByTaskId(const TaskItemData& row);
    void OnTaskDoSubmit() const;

    int GetRewardGems() const { return m_nRewardGems; }
    int GetRewardCoins() const { return m_nRewardCoins; }
    int GetRewardExp() const { return m_nRewardExp; }
    int GetRewardEnergy() const { return m_nRewardEnergy; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override;

    SystemTypeEnum m_eSystemType{}; ///< Where the gold is said to come from.
    int m_nRewardGems = 0, m_nRewardCoins = 0, m_nRewardExp = 0, m_nRewardEnergy = 0;
};

/// Items and seedlings.
class TaskItemReward : public TaskPart {
public:
    static constexpr int kItem = 1, kSeedlings = 2;

    void InitDataByTaskId(const TaskItemData& row);
    void OnTaskDoSubmit() const;

    const std::vector<int>& GetRewardItemIds() const { return m_pRewardItemIds; }
    const std::vector<int>& GetRewardItemNums() const { return m_pRewardItemNums; }
    /// `kItem` or `kSeedlings`.
    const std::vector<int>& GetRewardItemTypes() const { return m_pRewardItemTypes; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override { return Join(m_pRewardItemIds, m_pRewardItemNums, m_pRewardItemTypes); }

    std::vector<int> m_pRewardItemIds, m_pRewardItemNums, m_pRewardItemTypes;
};

/// Items that are paid only if the task's video was watched.
class TaskVideoReward : public TaskPart {
public:
    void InitDataByTaskId(const TaskItemData& row, int taskIndex);
    void OnTaskDoSubmit() const;

    /// 1 once the video was watched.
    int GetVideoState() const { return m_nVideoState; }
    void SetVideoState(int state) { m_nVideoState = state; }
    const std::vector<int>& GetVideoRewardItemIds() const { return m_pVideoRewardItemIds; }
    const std::vector<int>& GetVideoRewardItemNums() const { return m_pVideoRewardItemNums; }

private:
    void DrawOneEntry(const TaskItemData& row);
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override {
        return Join(m_nVideoState, m_pVideoRewardItemIds, m_pVideoRewardItemNums);
    }

    int m_nVideoState = 0;
    std::vector<int> m_pVideoRewardItemIds, m_pVideoRewardItemNums;
};

/// One item drawn from a group, paid only if the player picks it. Only branch tasks offer the choice.
class TaskGroupReward : public TaskPart {
public:
    void InitDataByGroup(const std::vector<int>& itemIds, const std::vector<int>& itemNums);
    void OnRewardBeSel() { m_nSelState = 1; }
    void OnTaskDoSubmit() const;

    int GetShowItemId() const { return m_nShowItemId; }
    int GetShowItemNum() const { return m_nShowItemNum; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override { return Join(m_nShowItemId, m_nShowItemNum, m_nSelState); }

    int m_nShowItemId = 0, m_nShowItemNum = 0, m_nSelState = 0;
};

} // namespace posy
