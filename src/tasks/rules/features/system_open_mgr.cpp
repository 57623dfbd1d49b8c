/*
 * Decides which features are open, from the player's level and the state of tasks. A level-up or a
 * task event scans the main rows, and a feature that is due either opens at once or joins the
 * pending list until its popup is over. Both ways end in OnSystemOpenAnimPlayerOverCall, which
 * records the opening and then tells the tasks, the guide and the feature. Those calls can start
 * the scan again, so the set and the list must be up to date before they are made.
 */
#include "tasks/rules/features/system_open_mgr.h"

#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/base_shop_mgr.h"
#include "economy/rules/shops/timed/shop_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/data/language.h"
#include "framework/data/save_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/toast.h"
#include "shop/rules/road_npc_mgr.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

/// The language ids that say when a feature opens: by level alone, or by level and a task.
struct LockedTexts {
    int byLevel;
    int byTask;
};
constexpr LockedTexts kBuildingTexts{2018046, 2018047};
constexpr LockedTexts kMenuButtonTexts{2018049, 2018050};

const SystemOpenData* MainRow(SystemTypeEnum type) {
    return SystemOpenConfigMgr::Inst().GetMainSystemOpenDataBySystemType(type);
}

std::string StateKey(SystemTypeEnum type) {
    return SaveKey(SaveDataDefine::DS_SystemOpenState, static_cast<int>(type));
}

// A row without a task, or with a status other than taken or submitted, depends on level alone.
// The comparison relies on the order of TaskState: a row that needs its task taken is also
// satisfied once that task is submitted.
bool IsTaskFarEnough(const SystemOpenData& row) {
    const auto needed = static_cast<TaskState>(row.UnlockTaskStatus);
    if (row.UnlockTaskId <= 0 || (needed != TaskState::Taken && needed != TaskState::Submitted))
        return true;
    return TaskMgr::Inst().GetTaskItemState(row.UnlockTaskId) >= needed;
}

// The form receives the feature as its number in decimal text, for example "107" for Laboratory.
void RequestPopup(SystemTypeEnum type) {
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_SystemOpenAnimForm, std::to_string(static_cast<int>(type)));
}

// Runs once the feature counts as open. Features without a case here have nothing of their own to
// start; BaseShop has two managers to tell.
void TellFeatureItOpened(SystemTypeEnum type) {
    switch (type) {
    case SystemTypeEnum::Laboratory: FlowerUnlockAndStarMgr::Inst().OnLaboratorySystemOpenCall(); break;
    case SystemTypeEnum::VaseGood: RoadNpcMgr::Inst().UnlockRoadNpc(); break;
    case SystemTypeEnum::CultivateManual: FlowerUnlockAndStarMgr::Inst().OnCultivateManualSystemOpenCall(); break;
    case SystemTypeEnum::BaseShop:
        BaseShopMgr::Inst().OnBaseShopSystemOpenCall();
        ShopMgr::Inst().OnSystemOpenCall(type);
        break;
    case SystemTypeEnum::WanliWell: WanliWellMgr::Inst().OnSystemWanliWellOpenCall(); break;
    case SystemTypeEnum::DailyTask: DailyTaskMgr::Inst().OnDailyTaskSystemOpenCall(); break;
    case SystemTypeEnum::Develop: DevelopTaskMgr::Inst().OnDevelopSystemOpenCall(); break;
    default: break;
    }
}

} // namespace

void ShowLockedToast(int unlockLv, bool waitsForTask, FeatureEntry entry) {
    const LockedTexts& texts = entry == FeatureEntry::Building ? kBuildingTexts : kMenuButtonTexts;
    // Both texts are given the level alone; the task is not named.
    ShowToast(Tr(waitsForTask ? texts.byTask : texts.byLevel, unlockLv));
}

void SystemOpenMgr::InitData() {
    SaveDataMgr& save = SaveDataMgr::Inst();
    for (const SystemOpenData* row : SystemOpenConfigMgr::Inst().GetMainSystemOpenDataList()) {
        // Only the default for a feature with no saved state: level 1 and no task means open from
        // the start. Such a feature goes straight into the set, with no popup and no call to the
        // tasks, the guide or the feature.
        const bool startsOpen = row->UnlockLv <= 1 && row->UnlockTaskId <= 0;
        if (save.GetIntSaveData(StateKey(row->SystemType), startsOpen ? 1 : 0) > 0)
            m_pOpenSystems.insert(row->SystemType);
    }
    // Accepts a saved id only if it still has a main row, because a pending popup makes sense just
    // for a feature of the table.
    const auto isFeature = [](int id) { return MainRow(static_cast<SystemTypeEnum>(id)) != nullptr; };
    for (const int id : save.ReadIdList(SaveDataDefine::DS_SystemOpenAnimData, isFeature))
        m_pUnlockSystemAnimList.push_back(static_cast<SystemTypeEnum>(id));
}

bool SystemOpenMgr::CheckOpenedOrToast(SystemTypeEnum type, FeatureEntry entry) const {
    if (IsSystemOpened(type))
        return true;
    // A feature without a main row is refused silently, as there is no level to tell.
    if (const SystemOpenData* row = MainRow(type))
        ShowLockedToast(row->UnlockLv, row->UnlockTaskId > 0, entry);
    return false;
}

void SystemOpenMgr::OnPlayerLvUpJudgeUnlcokTipCall(int oldLv) const {
    const int level = PlayerMgr::Inst().PlayerLv();
    for (const SystemOpenData& row : SystemOpenConfigMgr::Inst().GetSystemOpenDataList()) {
        // The old level is excluded and the new one included, so nothing is announced twice over
        // successive level-ups. Going from 3 to 5 announces rows with NoticeLv 4 and 5, but not 3.
        // All rows count here, not just main ones.
        if (row.NoticeLv >= 2 && row.NoticeLv > oldLv && row.NoticeLv <= level)
            advanceNoticeRequested(row.ID);
    }
}

// An opening can take a task, which runs this again: that is why each row's state is read only at its turn.
void SystemOpenMgr::OnSystemUnlockConditionChangeCall() {
    const int level = PlayerMgr::Inst().PlayerLv();
    for (const SystemOpenData* row : SystemOpenConfigMgr::Inst().GetMainSystemOpenDataList()) {
        const SystemTypeEnum type = row->SystemType;
        // A pending feature is not open yet, so without the second test each further level-up or
        // task would queue its popup again.
        const bool isClosed = !IsSystemOpened(type) && std::ranges::count(m_pUnlockSystemAnimList, type) == 0;
        if (isClosed && level >= row->UnlockLv && IsTaskFarEnough(*row))
            ShowSystemOpenAnim(type, row->ShowType);
    }
}

void SystemOpenMgr::ShowSystemOpenAnim(SystemTypeEnum type, int showType) {
    if (showType <= 0) {
        OnSystemOpenAnimPlayerOverCall(type);
        return;
    }
    // Listed and saved before the popup is requested. If the popup finishes inside the request,
    // its entry is already there to be erased; added afterwards, it would stay pending although
    // the feature is open.
    m_pUnlockSystemAnimList.push_back(type);
    SaveSystemOpenAnimData();
    RequestPopup(type);
}

void SystemOpenMgr::ShowPendingOpenings() const {
    // A copy, since a popup may open its feature from inside the request.
    for (const SystemTypeEnum type : std::vector(m_pUnlockSystemAnimList))
        RequestPopup(type);
}

void SystemOpenMgr::OnSystemOpenAnimPlayerOverCall(SystemTypeEnum type) {
    // Erases nothing when the feature opened without a popup.
    std::erase(m_pUnlockSystemAnimList, type);
    SaveSystemOpenAnimData();
    // Has to precede the calls below. They can take a task and so rerun the scan, which would find
    // the feature still closed and open it again, without end.
    m_pOpenSystems.insert(type);
    SaveDataMgr::Inst().SetIntSaveData(StateKey(type), 1);
    TaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    SprogGuideMgr::Inst().OnSystemOpenCall(type);
    TellFeatureItOpened(type);
}

void SystemOpenMgr::SaveSystemOpenAnimData() const {
    std::vector<int> ids;
    for (const SystemTypeEnum type : m_pUnlockSystemAnimList)
        ids.push_back(static_cast<int>(type));
    SaveDataMgr::Inst().SaveIdList(SaveDataDefine::DS_SystemOpenAnimData, ids);
}

} // namespace posy
