#pragma once

#include <optional>
#include <vector>

namespace posy {

struct TaskItemData;

struct ItemNeed {
    int itemId = 0;
    int count = 0;
};

/// Draws what a row with an item kind asks for, from the items of its level window: up to three flowers for a
/// flower order, one item for any other task. Nothing when there is no item to draw.
std::optional<std::vector<ItemNeed>> DrawItemNeeds(const TaskItemData& row);

} // namespace posy
