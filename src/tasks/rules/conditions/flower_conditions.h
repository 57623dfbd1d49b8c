#pragma once

#include "tasks/rules/conditions/task_condition.h"

namespace posy {

/// Have flowers unlocked, whenever that happened.
class TNCUnlockFlower : public TaskCondition {
public:
    enum class Mode { None = 0, Listed = 1, OfQuality = 2 };

    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoFlowerUnlockCall(int flowerId);

    Mode GetUnlockFlowerTaskType() const { return m_eMode; }
    const std::vector<int>& GetNeedUnlockFlowerIds() const { return m_pUnlockFlowerIds; }
    /// 1 for each listed flower that is unlocked.
    const std::vector<int>& GetNeedUnlockFlowerState() const { return m_pUnlockFlowerStateArr; }
    /// 0 for any quality.
    int GetNeedUnlockFlowerQulity() const { return m_nUnlockFlowerQulity; }
    /// The flowers of that quality.
    const TaskProgress& GetProgress() const { return m_progress; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override;
    bool IsMet() const override;
    void Measure() override;

    Mode m_eMode = Mode::None;
    std::vector<int> m_pUnlockFlowerIds, m_pUnlockFlowerStateArr;
    int m_nUnlockFlowerQulity = 0;
    TaskProgress m_progress;
};

/// Raise the star levels of flowers.
class TNCFlowerLvUp : public TaskCondition {
public:
    enum class Mode {
        None = 0,
        Listed = 1, ///< Each listed flower reaches its level.
        Times = 2,  ///< So many star-ups of any flowers.
        Kinds = 3,  ///< So many flowers reach one level.
    };

    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoFlowerLvUpCall(int flowerId, int flowerNewLv, int flowerOldLv);

    Mode GetTaskFlowerLvUpType() const { return m_eMode; }
    const std::vector<int>& GetShouldLvUpFlowerIds() const { return m_pShouldLvUpFlowerIds; }
    const std::vector<int>& GetShouldLvUpFlowerLvArr() const { return m_pShouldLvUpFlowerLvArr; }
    const std::vector<int>& GetRealyFlowerLvArr() const { return m_pRealyFlowerLvArr; }
    /// The level of `Kinds`.
    int GetShouldLvUpFlowerToLv() const { return m_nFlowerLv; }
    /// The star-ups of `Times`, or the flowers of `Kinds`.
    const TaskProgress& GetProgress() const { return m_progress; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override;
    bool IsMet() const override;
    void Measure() override;
    bool Restart() override;

    Mode m_eMode = Mode::None;
    std::vector<int> m_pShouldLvUpFlowerIds, m_pShouldLvUpFlowerLvArr, m_pRealyFlowerLvArr;
    int m_nFlowerLv = 0;
    TaskProgress m_progress;
};

} // namespace posy
