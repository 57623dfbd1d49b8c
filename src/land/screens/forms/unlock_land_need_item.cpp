/*
 * Writes the label of a need, then its count and its tick. The gold and the task go through
 * ShowCountFromLevel, which may put a level notice in place of the count, while the level need
 * goes straight to ShowCount. ShowCount sets the tick from the same flag that it returns, so the
 * card and the result agree.
 */
#include "land/screens/forms/unlock_land_need_item.h"

#include "framework/data/language.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/task_needs.h"

#include <fmt/core.h>

namespace posy {
namespace {

constexpr int kNeedLevelText = 2019006;
constexpr int kNeedGoldText = 2019007;
constexpr int kFromLevelText = 2019008;
constexpr float kLabelY = -45;

std::string Shortfall(const std::string& text) {
    return "<color=#D92E10>" + text + "</color>";
}

// Only the first number turns red: 3 of 5 gives a red 3 before "/5", while 5 of 5 gives a plain
// "5/5".
std::string HaveOfNeed(int have, int need) {
    return fmt::format("{}/{}", have < need ? Shortfall(std::to_string(have)) : std::to_string(have), need);
}

/// A card has room for one need.
NeedEntry GetFirstNeed(const TaskItemClass& task) {
    const TaskNeeds needs = GetTaskNeeds(task);
    // The empty count tells ShowNeedTask that this need has words but no number.
    if (needs.entries.empty())
        return {"", needs.description, ""};
    NeedEntry entry = needs.entries.front();
    const TaskTypeEnum family = task.pTNCTaskComp.GetNeedTaskType();
    if (task.GetTaskItemData().TaskDoType == TaskDoTypeEnum::TaskComp &&
        (family == TaskTypeEnum::DevelopTask || family == TaskTypeEnum::TimeLimitedTask))
        entry.icon = "SystemIcon_Cultivate";
    return entry;
}

} // namespace

bool UnlockLandNeedItem::ShowNeedLv(int needLv, int playerLv) const {
    SetText("TexNeedInfo", Tr(kNeedLevelText, needLv));
    return ShowCount(HaveOfNeed(playerLv, needLv), playerLv >= needLv);
}

bool UnlockLandNeedItem::ShowNeedGold(int needGold, int haveGold, int playerLv, int needPlayerLv) const {
    SetText("TexNeedInfo", Tr(kNeedGoldText, needGold));
    return ShowCountFromLevel(HaveOfNeed(haveGold, needGold), haveGold >= needGold, playerLv, needPlayerLv);
}

bool UnlockLandNeedItem::ShowNeedTask(const TaskItemClass& task, int playerLv, int needPlayerLv) const {
    const NeedEntry entry = GetFirstNeed(task);
    const bool isOnlyWords = entry.count.empty();
    ShowNeedPicture(Obj(), entry, "ImgIcon");
    SetText("TexNeedInfo", entry.name);
    Child("TexNeedInfo").SetPosition({0, isOnlyWords ? 0 : kLabelY});
    // The number's line also carries the level notice, so a need without a count must still show
    // it while the player's level is too low.
    SetShown("TexNeedNum", !isOnlyWords || playerLv < needPlayerLv);
    return ShowCountFromLevel(entry.count, task.IsTaskMeetNeedCondition(), playerLv, needPlayerLv);
}

bool UnlockLandNeedItem::ShowCountFromLevel(std::string count, bool isMet, int playerLv, int needPlayerLv) const {
    // The level outranks the need itself: 500 gold against a price of 200 still returns false for
    // a level 3 player if the plot wants level 5.
    if (playerLv < needPlayerLv)
        return ShowCount(Shortfall(Tr(kFromLevelText, needPlayerLv)), false);
    return ShowCount(std::move(count), isMet);
}

bool UnlockLandNeedItem::ShowCount(std::string count, bool isMet) const {
    SetText("TexNeedNum", std::move(count));
    SetShown("ImgMeetTag", isMet);
    return isMet;
}

} // namespace posy
