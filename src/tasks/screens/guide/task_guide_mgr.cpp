/*
 * Works out where a task can be furthered and has the task guide form point there. The PlaceOf
 * functions map the task to a GuidePlace, whose number is the id of a config row; the row names
 * the view and the widget and says whether to pan and how the arrow points. FindTarget then picks
 * the object, which for plots and customers depends on the state of the game. The public calls
 * return whether a guide was shown, and a place without a row gives false.
 */
#include "tasks/screens/guide/task_guide_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/shops/gold_shop_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "land/rules/land_item_mgr.h"
#include "shop/rules/road_npc_mgr.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/guide/task_guide_config.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/guide/task_guide_form.h"

namespace posy {
namespace {

constexpr int kNoEmptyPlotText = 2018052;
constexpr int kNoCustomerText = 2018053;

GuidePlace PlaceOfItem(int itemId) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    // An item missing from the config is treated as one of type None and so leads nowhere.
    switch (item ? item->Type : ItemTypeEnum::None) {
    case ItemTypeEnum::NormalType:
    case ItemTypeEnum::VaseType: return GuidePlace::Shop;
    case ItemTypeEnum::FlowerType: return GuidePlace::EmptyPlot;
    case ItemTypeEnum::VaseGoodType: return GuidePlace::VaseGoodMake;
    default: return GuidePlace::None;
    }
}

GuidePlace PlaceOfFamily(TaskTypeEnum family) {
    switch (family) {
    case TaskTypeEnum::BranchTask: return GuidePlace::BranchTask;
    case TaskTypeEnum::FlowerOrderTask: return GuidePlace::FlowerOrder;
    case TaskTypeEnum::MarketOrderTask: return GuidePlace::MarketOrder;
    case TaskTypeEnum::DailyTask:
    case TaskTypeEnum::DevelopTask: return GuidePlace::TaskCenter;
    default: return GuidePlace::None;
    }
}

GuidePlace PlaceOfGold(int source) {
    constexpr int kLastGeneralSource = 9;
    switch (static_cast<SystemTypeEnum>(source)) {
    case SystemTypeEnum::FlowerOrder: return GuidePlace::FlowerOrder;
    case SystemTypeEnum::MarketOrder: return GuidePlace::MarketOrder;
    case SystemTypeEnum::VaseGood: return GuidePlace::RoadCustomer;
    // Sources up to 9 without a case of their own lead to the flower orders; from 10 on, such a
    // source has no place.
    default: return source <= kLastGeneralSource ? GuidePlace::FlowerOrder : GuidePlace::None;
    }
}

// The energy shop goes first, and the gold shop is asked only when no energy video is left.
GuidePlace PlaceOfAnyVideo() {
    if (EnergyShopMgr::Inst().HasVideoLeft())
        return GuidePlace::EnergyShop;
    return GoldShopMgr::Inst().HasVideoLeft() ? GuidePlace::GoldShop : GuidePlace::None;
}

GuidePlace PlaceOfTask(const TaskItemClass& task) {
    using enum TaskDoTypeEnum;
    switch (task.GetTaskItemData().TaskDoType) {
    case Item: return PlaceOfItem(task.pTNCItem.GetFirstShortItemId());
    case Plant: return GuidePlace::EmptyPlot;
    case VaseGoodMake: return GuidePlace::VaseGoodMake;
    case Explore: return GuidePlace::PetExplore;
    case Cultivate: return GuidePlace::Greenhouse;
    case UnlockLand: return GuidePlace::NextPlot;
    case UnlockFlower: return GuidePlace::GeneLab;
    case FlowerLvUp: return GuidePlace::CultivateManual;
    case TaskComp: return PlaceOfFamily(task.pTNCTaskComp.GetNeedTaskType());
    case Profits: return PlaceOfGold(task.pTNCProfits.GetProfitsType());
    // Only type 0, which takes a video from either shop, is guided.
    case Video: return task.pTNCVideo.GetWatchVideoType() == 0 ? PlaceOfAnyVideo() : GuidePlace::None;
    case VaseGoodOrder: return GuidePlace::RoadCustomer;
    default: return GuidePlace::None;
    }
}

Object* FindEmptyPlot(Object& view, const std::string& pathFormat) {
    const LandItemMgr& land = LandItemMgr::Inst();
    for (int number = 1; number <= land.GetUnlockLandNum(); ++number) {
        // Plots are numbered from 1 in the view's paths but from FirstLandItemId in the land data,
        // hence the - 1: number 3 is the id FirstLandItemId + 2. Only unlocked plots are looked
        // at.
        if (land.GetLandStateByLandId(CommonMgr::FirstLandItemId + number - 1).LandPlantState == LandPlant::Empty)
            return &view.Child(Format(pathFormat, number));
    }
    ShowToast(Tr(kNoEmptyPlotText));
    return nullptr;
}

Object* FindNextPlot(Object& view, const std::string& pathFormat) {
    // Plots are unlocked in order, so the next one follows the count: with 4 unlocked it is number
    // 5. Once all are unlocked the result is null, without a toast.
    const int number = LandItemMgr::Inst().GetUnlockLandNum() + 1;
    return number <= CommonMgr::TotalLandItemCount ? &view.Child(Format(pathFormat, number)) : nullptr;
}

Object* FindWaitingCustomer() {
    const std::vector<Ref<IDRoadOrderNpc>> waiting = RoadNpcMgr::Inst().GetLandRoadOrderNpcList();
    // Takes the last customer in the list.
    if (!waiting.empty())
        return &waiting.back()->GetBtnOrder();
    ShowToast(Tr(kNoCustomerText));
    return nullptr;
}

Object* FindTarget(GuidePlace place, Object& view, const std::string& path) {
    // The path is a format with the plot's number for the two kinds of plot, goes unused for a
    // customer, and is a plain path for other places.
    switch (place) {
    case GuidePlace::EmptyPlot: return FindEmptyPlot(view, path);
    case GuidePlace::NextPlot: return FindNextPlot(view, path);
    case GuidePlace::RoadCustomer: return FindWaitingCustomer();
    default: return &view.Child(path);
    }
}

} // namespace

bool TaskGuideMgr::ShowTaskGuideByTaskItemClass(const TaskItemClass& task) const {
    // A task whose condition is already met gives false before any place is looked for.
    return !task.IsTaskMeetNeedCondition() && ShowGuideTo(PlaceOfTask(task));
}

bool TaskGuideMgr::ShowGuideTo(GuidePlace place) const {
    const TaskGuideData* row = TaskGuideConfigMgr::Inst().GetTaskGuideDataById(static_cast<int>(place));
    // The form registers itself when it is bound; until then each request gives false.
    if (!m_pTaskGuideForm || !row)
        return false;
    Object& view = UIMgr::Inst().CurShowSceneObj->Child(row->ViewName);
    Object* target = FindTarget(place, view, row->WidgetName);
    if (target)
        m_pTaskGuideForm->ShowTaskGuide(view, *target, row->ShouldMoveCenter == 1, row->DirectType);
    // False also covers the cases in which a toast has told the player why there is nothing to
    // point at.
    return target != nullptr;
}

void TaskGuideMgr::SetTaskGuideForm(TaskGuideForm& form) {
    m_pTaskGuideForm = form;
}

} // namespace posy
