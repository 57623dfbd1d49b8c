#include "tasks/screens/main/obj_main_task_need_condition.h"

#include "runtime/ui/scroll_view.h"

#include <algorithm>

namespace posy {
namespace {

/// More needs than this scroll.
constexpr std::size_t kCellsInView = 3;
constexpr float kTextGap = 4;
/// The pictures stand above the middle, with their texts below.
constexpr float kPictureY = 60;

} // namespace

void MainTaskNeedItemTemplate::SetItemData(const NeedEntry& entry) const {
    ShowNeedPicture(Obj(), entry);
    SetText("TextItemName", entry.name);
    SetText("TextItemNum", entry.count);
}

void MainTaskNeedItemTemplate::SetWidth(float width) const {
    for (const char* text : {"TextItemName", "TextItemNum"})
        Child(text).SetSize({width - kTextGap, Child(text).Size().y});
}

void ObjMainTaskNeedCondition::InitWithTaskItemClass(const TaskItemClass& task) {
    const TaskNeeds needs = GetTaskNeeds(task);
    SetText("TextGameDesc", needs.description);
    SetShown("TextGameDesc", !needs.description.empty());
    SetShown("ScrollNeedItems", needs.description.empty());

    auto& view = Child<ScrollView>("ScrollNeedItems");
    const Vec2 room = view.Viewport().Size();
    const float width = room.x / static_cast<float>(std::clamp<std::size_t>(needs.entries.size(), 1, kCellsInView));
    float right = 0;
    m_pItemArr.Show(view.Content(), needs.entries, [&](MainTaskNeedItemTemplate& cell, const NeedEntry& entry) {
        cell.SetWidth(width);
        cell.Obj().SetPosition({right + width / 2, kPictureY});
        cell.SetItemData(entry);
        right += width;
    });
    view.Content().SetSize({right, room.y});
    view.SetEnabled(needs.entries.size() > kCellsInView);
    view.ScrollToStart();
}

} // namespace posy
