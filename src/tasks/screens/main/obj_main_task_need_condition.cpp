#include "tasks/screens/main/obj_main_task_need_condition.h"

#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

constexpr float kTextGap = 10;
/// From one cell to the next, when there are more than two.
constexpr float kStep = 280;

/// Where a cell stands in a view 760 across: one or two keep to its middle, and more run on past its right edge.
float CellX(std::size_t count, std::size_t index) {
    switch (count) {
    case 1: return 380;
    case 2: return index == 0 ? 230 : 530;
    default: return static_cast<float>(index) * kStep + 200;
    }
}

/// The room for one cell's texts.
float CellWidth(std::size_t count, float viewWidth) {
    return count == 1 ? viewWidth : count == 2 ? 300 : kStep;
}

float ContentWidth(std::size_t count, float viewWidth) {
    return count < 3 ? viewWidth : static_cast<float>(count) * kStep + 80;
}

} // namespace

void MainTaskNeedItemTemplate::SetItemData(const NeedEntry& entry) const {
    ShowNeedPicture(Child("Picture"), entry);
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
    const std::size_t count = needs.entries.size();
    std::size_t index = 0;
    m_pItemArr.Show(view.Content(), needs.entries, [&](MainTaskNeedItemTemplate& cell, const NeedEntry& entry) {
        cell.SetWidth(CellWidth(count, room.x));
        cell.Obj().SetPosition({CellX(count, index++), 0});
        cell.SetItemData(entry);
    });
    view.Content().SetSize({ContentWidth(count, room.x), room.y});
    view.SetEnabled(view.Content().Size().x > room.x);
    view.ScrollToStart();
}

} // namespace posy
