#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "tasks/rules/features/system_type.h"

#include <set>
#include <vector>

namespace posy {

/// The way into a feature, which words the toast that says it is still closed.
enum class FeatureEntry { Building, MenuButton };

/// Says that a way in is closed until a level, or a level and a task.
void ShowLockedToast(int unlockLv, bool waitsForTask = false, FeatureEntry entry = FeatureEntry::Building);

/// Opens the features as the player's level and tasks advance. A feature with a popup is pending, and still closed,
/// until that popup has played.
class SystemOpenMgr : public Singleton<SystemOpenMgr> {
public:
    void InitData();
    /// Start-up opens nothing by itself: a feature that is due waits for the next level-up or task.
    void AfterPlayerAndTaskInitCall() const {}

    bool IsSystemOpened(SystemTypeEnum type) const { return m_pOpenSystems.contains(type); }
    /// For a tap on the way in: whether the feature is open. If not, a toast says when it will be.
    bool CheckOpenedOrToast(SystemTypeEnum type, FeatureEntry entry = FeatureEntry::Building) const;

    void OnPlayerLvUpCall() { OnSystemUnlockConditionChangeCall(); }
    void OnTaskTakeCall(int /*taskId*/) { OnSystemUnlockConditionChangeCall(); }
    void OnTaskSubmitCall(int /*taskId*/) { OnSystemUnlockConditionChangeCall(); }
    /// Announces the rows whose notice level was just reached or passed.
    void OnPlayerLvUpJudgeUnlcokTipCall(int oldLv) const;

    /// Opens the feature, and tells the tasks, the guide and the feature itself.
    void OnSystemOpenAnimPlayerOverCall(SystemTypeEnum type);
    /// The pending features, oldest first.
    const std::vector<SystemTypeEnum>& GetSystemOpenShouldPlayAnimList() const { return m_pUnlockSystemAnimList; }
    /// For a scene that starts with an empty form queue: requests the popup of each pending feature.
    void ShowPendingOpenings() const;

    /// Carries the `ID` of a row to announce.
    Signal<int> advanceNoticeRequested;

private:
    void OnSystemUnlockConditionChangeCall();
    void ShowSystemOpenAnim(SystemTypeEnum type, int showType);
    void SaveSystemOpenAnimData() const;

    std::set<SystemTypeEnum> m_pOpenSystems;
    std::vector<SystemTypeEnum> m_pUnlockSystemAnimList;
};

} // namespace posy
