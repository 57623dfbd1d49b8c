#include "tasks/screens/main/obj_main_task_need_condition.h"

#include "runtime/ui/scroll_view.h"

#include <algorithm>

namespace posy {
namespace {

/// More needs than this scroll.
constexpr std::size_t kCellsInView = 3;

} // namespace

void MainTaskNeedItemTemplate::SetItemData(const NeedEntry& entry) const {
    ShowNeedPicture(Child("Picture"), entry);
    SetText("TextItemName", entry.name);
    SetText("TextItemNum", entry.count);
}

void ObjMainTaskNeedCondition::InitWithTaskItemClass(const TaskItemClass& task) {
    const TaskNeeds needs = GetTaskNeeds(task);
    SetText("TextGameDesc", needs.description);

    auto& view = Child<ScrollView>("ScrollNeedItems");
    const Vec2 room = view.Viewport().Size();
    const float width = room.x / static_cast<float>(std::clamp<std::size_t>(needs.entries.size(), 1, kCellsInView));
    float right = 0;
    m_pItemArr.Show(view.Content(), needs.entries, [&](MainTaskNeedItemTemplate& cell, const NeedEntry& entry) {
        cell.Obj().SetSize({width, room.y});
        cell.Obj().SetPosition({right + width / 2, 0});
        cell.SetItemData(entry);
        right += width;
    });
    view.Content().SetSize({right, room.y});
    view.SetEnabled(needs.entries.size() > kCellsInView);
    view.ScrollToStart();
}

} // namespace posy
