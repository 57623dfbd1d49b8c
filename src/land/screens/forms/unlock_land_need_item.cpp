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

std::string Shortfall(const std::string& text) {
    return "<color=#D92E10>" + text + "</color>";
}

std::string HaveOfNeed(int have, int need) {
    return fmt::format("{}/{}", have < need ? Shortfall(std::to_string(have)) : std::to_string(have), need);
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
    const TaskNeeds needs = GetTaskNeeds(task);
    const NeedEntry entry =
        needs.entries.empty() ? NeedEntry{"icon_tasks", needs.description, ""} : needs.entries.front();
    ShowNeedPicture(Child("ImgIcon"), entry);
    SetText("TexNeedInfo", entry.name);
    return ShowCountFromLevel(entry.count, task.IsTaskMeetNeedCondition(), playerLv, needPlayerLv);
}

bool UnlockLandNeedItem::ShowCountFromLevel(std::string count, bool isMet, int playerLv, int needPlayerLv) const {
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
