/*
 * Turns a task into what a screen can show: pictured entries, a line of text, a progress pair or a
 * percentage. GetTaskNeeds chooses by the kind of work: items and listed flowers get an entry
 * each, other work gets a single entry if WorkIcon names an icon, and the rest is told by its
 * description. GetTaskProgress supplies the count for everything that is not listed one by one.
 * ShowNeedPicture draws the resulting entries.
 */
#include "tasks/screens/task_needs.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "runtime/render/image.h"
#include "shop/screens/vase_good_template.h"
#include "tasks/rules/task_item_class.h"

#include <algorithm>

namespace posy {
namespace {

constexpr int kItemText = 2019001;
constexpr int kUnlockFlowerText = 2019002;
constexpr int kUnlockedText = 2019003;
constexpr int kLockedText = 2019004;
constexpr int kRaiseFlowerText = 2019005;

constexpr char kShortColour[] = "#F32E22";

std::string InRed(const std::string& text) {
    return fmt::format("<color={}>{}</color>", kShortColour, text);
}

bool ListsFlowers(const TNCUnlockFlower& need) {
    return need.GetUnlockFlowerTaskType() == TNCUnlockFlower::Mode::Listed;
}

bool ListsFlowers(const TNCFlowerLvUp& need) {
    return need.GetTaskFlowerLvUpType() == TNCFlowerLvUp::Mode::Listed;
}

std::vector<NeedEntry> ItemEntries(const TNCItem& need) {
    const std::vector<std::string> icons = need.GetItemTaskItemIcons();
    std::vector<NeedEntry> entries;
    // The icons, the numbers held and the numbers needed run parallel to the ids, so each list
    // must be at least as long as the id list.
    for (std::size_t i = 0; i < need.GetNeedItemIds().size(); ++i) {
        const int itemId = need.GetNeedItemIds()[i];
        entries.push_back({icons[i], Tr(kItemText, ItemConfigMgr::Inst().GetItemName(itemId)),
                           GetProgressCount({need.GetHaveItemNums()[i], need.GetNeedItemNums()[i]})});
    }
    return entries;
}

std::vector<NeedEntry> UnlockEntries(const TNCUnlockFlower& need) {
    std::vector<NeedEntry> entries;
    for (std::size_t i = 0; i < need.GetNeedUnlockFlowerIds().size(); ++i) {
        const int flowerId = need.GetNeedUnlockFlowerIds()[i];
        // A state above 0 means unlocked; 0 or less gives the locked text in red.
        entries.push_back({GetTaskItemIcon(flowerId),
                           Tr(kUnlockFlowerText, ItemConfigMgr::Inst().GetItemName(flowerId)),
                           need.GetNeedUnlockFlowerState()[i] > 0 ? Tr(kUnlockedText) : InRed(Tr(kLockedText))});
    }
    return entries;
}

std::vector<NeedEntry> StarUpEntries(const TNCFlowerLvUp& need) {
    std::vector<NeedEntry> entries;
    for (std::size_t i = 0; i < need.GetShouldLvUpFlowerIds().size(); ++i) {
        const int flowerId = need.GetShouldLvUpFlowerIds()[i];
        const int target = need.GetShouldLvUpFlowerLvArr()[i];
        // The target is used three times: in the name, as the second half of the count, and as
        // starLv, which makes ShowNeedPicture add the badge.
        entries.push_back({GetTaskItemIcon(flowerId),
                           Tr(kRaiseFlowerText, ItemConfigMgr::Inst().GetItemName(flowerId), target),
                           GetProgressCount({need.GetRealyFlowerLvArr()[i], target}), target});
    }
    return entries;
}

const char* FamilyIcon(TaskTypeEnum family) {
    switch (family) {
    case TaskTypeEnum::BranchTask: return "SystemIcon_BranchTask";
    case TaskTypeEnum::FlowerOrderTask: return "SystemIcon_FlowerOrder";
    case TaskTypeEnum::MarketOrderTask: return "SystemIcon_MarketOrder";
    case TaskTypeEnum::DailyTask:
    case TaskTypeEnum::DevelopTask:
    case TaskTypeEnum::TimeLimitedTask: return "SystemIcon_TaskCenter";
    default: return "SystemIcon_Cultivate";
    }
}

/// The icon of work that is shown as a single count; "" for any other.
std::string WorkIcon(const TaskItemClass& task) {
    using enum TaskDoTypeEnum;
    // An empty answer sends GetTaskNeeds back to the bare description, so a new kind of work gets
    // a picture only with a case here.
    switch (task.GetTaskItemData().TaskDoType) {
    case Plant: return task.pTNCPlant.GetTaskIcon();
    case VaseGoodMake: return fmt::format("VaseMake_{}", task.pTNCVaseGoodMake.GetNeedVaseGoodMakeQulity());
    case Explore: return task.pTNCExplore.GetExploreTaskIcon();
    case Cultivate: return task.pTNCCultivate.GetTaskIcon();
    case UnlockLand: return "TaskIcon_unlockLand";
    case UnlockFlower: return "SystemIcon_Laboratory";
    case TaskComp: return FamilyIcon(task.pTNCTaskComp.GetNeedTaskType());
    case Profits: return "Prop_Gold";
    case Video: return "Tag_Video";
    case VaseGoodOrder: return fmt::format("VaseGoodOrder_{}", task.pTNCVaseGoodOrder.GetNeedVaseGoodOrderQulity());
    default: return "";
    }
}

TaskProgress UnlockProgress(const TNCUnlockFlower& need) {
    if (!ListsFlowers(need))
        return need.GetProgress();
    const std::vector<int>& states = need.GetNeedUnlockFlowerState();
    // States 1, 0 and 2 give 2 of 3.
    return {static_cast<int>(std::ranges::count_if(states, [](int state) { return state > 0; })),
            static_cast<int>(states.size())};
}

TaskProgress StarUpProgress(const TNCFlowerLvUp& need) {
    if (!ListsFlowers(need))
        return need.GetProgress();
    TaskProgress flowers;
    // Counts flowers, not levels: `need` grows by one per flower, and `have` by one where the
    // level reaches its target. Levels 3, 1, 5 against targets 3, 2, 4 add 2 to `have` and 3 to
    // `need`.
    for (std::size_t i = 0; i < need.GetShouldLvUpFlowerLvArr().size(); ++i, ++flowers.need)
        flowers.have += need.GetRealyFlowerLvArr()[i] >= need.GetShouldLvUpFlowerLvArr()[i];
    return flowers;
}

} // namespace

TaskNeeds GetTaskNeeds(const TaskItemClass& task) {
    using enum TaskDoTypeEnum;
    const TaskDoTypeEnum work = task.GetTaskItemData().TaskDoType;
    const std::string& description = task.GetTaskItemData().GetTaskDes();
    // The listed kinds return first, because each of their entries carries its own count and needs
    // no total.
    if (work == Item)
        return {ItemEntries(task.pTNCItem), ""};
    if (work == UnlockFlower && ListsFlowers(task.pTNCUnlockFlower))
        return {UnlockEntries(task.pTNCUnlockFlower), ""};
    if (work == FlowerLvUp && ListsFlowers(task.pTNCFlowerLvUp))
        return {StarUpEntries(task.pTNCFlowerLvUp), ""};

    const std::string count = GetProgressCount(GetTaskProgress(task));
    // Without a list, the description is a pattern that takes the coloured count.
    // GetTaskDescription fills the same pattern with the needed number alone.
    if (work == FlowerLvUp)
        return {{}, Format(description, count)};
    const std::string icon = WorkIcon(task);
    if (icon.empty())
        return {{}, description};
    // Only bouquet making hands on an id. Above 0 it replaces the icon; the 0 before it in the
    // entry means no star badge.
    const int vaseGoodId = work == VaseGoodMake ? task.pTNCVaseGoodMake.GetNeedVaseGoodMakeId() : 0;
    return {{NeedEntry{icon, description, count, 0, vaseGoodId}}, ""};
}

std::string GetTaskDescription(const TaskItemClass& task) {
    const TaskItemData& row = task.GetTaskItemData();
    // A star-up task that lists its flowers keeps its text as it stands, as does all other work.
    if (row.TaskDoType == TaskDoTypeEnum::FlowerLvUp && !ListsFlowers(task.pTNCFlowerLvUp))
        return Format(row.GetTaskDes(), task.pTNCFlowerLvUp.GetProgress().need);
    return row.GetTaskDes();
}

TaskProgress GetTaskProgress(const TaskItemClass& task) {
    switch (task.GetTaskItemData().TaskDoType) {
    // The condition is a bool, so a story reads as 0 of 1 or 1 of 1.
    case TaskDoTypeEnum::Plot: return {task.pTNCPlot.IsMeetCondition(), 1};
    case TaskDoTypeEnum::UnlockFlower: return UnlockProgress(task.pTNCUnlockFlower);
    case TaskDoTypeEnum::FlowerLvUp: return StarUpProgress(task.pTNCFlowerLvUp);
    default: return task.GetProgress().value_or(TaskProgress{});
    }
}

int GetProgressPercent(TaskProgress progress) {
    // Widened before multiplying, since 30,000,000 * 100 would overflow a 32-bit int. The division
    // drops the fraction: 2 of 3 gives 66, and 7 of 5 gives 140.
    return progress.need > 0 ? CommonMgr::Saturate(std::int64_t{progress.have} * 100 / progress.need) : 0;
}

std::string GetProgressCount(TaskProgress progress) {
    return progress.Text(kShortColour);
}

void ShowNeedPicture(Object& picture, const NeedEntry& entry, std::string_view iconName) {
    // An empty name hides the child. Each part is set both ways on every call, so a picture can be
    // used again for an entry of another kind.
    const auto show = [&](std::string_view path, const std::string& sprite) {
        picture.Child(path).SetActive(!sprite.empty());
        picture.Child<Image>(path).SetSprite(ObjSprites::GetSpriteByName(sprite));
        picture.Child(path).SetActive(!sprite.empty());
    };
    show(iconName, entry.vaseGoodId > 0 ? "" : entry.icon);
    // A starLv of 3 picks the sprite "StarLv_3".
    show("ImgStarTag", entry.starLv > 0 ? fmt::format("StarLv_{}", entry.starLv) : "");
    auto& bouquet = picture.Child<VaseGoodTemplate>("VaseGoodTemplate");
    bouquet.InitUI();
    bouquet.SetActive(entry.vaseGoodId > 0);
    bouquet.SetVaseGoodId(entry.vaseGoodId);
    bouquet.SetActive(entry.vaseGoodId > 0);
}

} // namespace posy
