/*
 * Walks the tree from the root and lists the active objects that draw or can be hit, with
 * transform, clip and alpha accumulated on the way down. Visit appends the items of a branch to
 * the end of the list, so a sorting group is the tail from `first` on, and SortGroup can order it
 * before its neighbours follow. The last sort, at the root, puts the blocks themselves in order.
 */
#include "runtime/scene/draw_order.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace posy {
namespace {

constexpr int kRaised = std::numeric_limits<int>::max();

} // namespace

std::span<const DrawOrder::Item> DrawOrder::Collect(Object& root) {
    m_items.clear();
    m_screen = root.LocalRect();
    Visit(root, {nullptr, {}, m_screen, 1, 0, 0});
    SortGroup(0, 0);
    return m_items;
}

void DrawOrder::Visit(Object& object, const Item& parent) {
    const std::size_t first = m_items.size();
    const bool raised = object.IsRaised() || parent.order == kRaised;
    Item item{&object,
              parent.transform * object.LocalTransform(),
              object.IsRaised() ? m_screen : parent.clip,
              parent.alpha * object.Alpha(),
              raised ? kRaised : object.SortingOrder().value_or(parent.order),
              static_cast<int>(first)};
    const int ownOrder = item.order;
    // Inside its own group the object counts as order 0. A group of order 5 with children of order
    // 2 and -1 sorts as -1, 0, 2, and SortGroup then gives all three order 5.
    if (object.IsSortingGroup() && !raised)
        item.order = 0;
    if (object.GetGraphic() || object.GetHitShape() != HitShape::None)
        m_items.push_back(item);
    if (object.Clips())
        item.clip = item.clip.Intersection(item.transform * object.LocalRect());
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object& child = object.ChildAt(i); child.IsActive())
            Visit(child, item);
    }
    if (object.IsSortingGroup())
        SortGroup(first, ownOrder);
}

void DrawOrder::SortGroup(std::size_t first, int groupOrder) {
    const auto group = std::span(m_items).subspan(first);
    const auto place = [](const Item& item) { return std::tuple(item.order, item.sequence); };
    if (!std::ranges::is_sorted(group, {}, place))
        std::ranges::sort(group, {}, place);
    // From here on the group sorts as one block among its neighbours.
    for (Item& item : group) {
        item.sequence = static_cast<int>(first++);
        // Raised items keep their order, so they come last in each enclosing group up to the root.
        if (item.order != kRaised)
            item.order = groupOrder;
    }
}

} // namespace posy
