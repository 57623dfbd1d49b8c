#pragma once

#include "runtime/scene/object.h"

#include <span>
#include <vector>

namespace posy {

/// Puts the objects that draw or take touches in order, back to front. Drawing and hit testing share it.
class DrawOrder {
public:
    struct Item {
        Object* object;
        Affine transform;
        Rect clip;
        float alpha;
        int order;
        int sequence;
    };

    /// The items are valid until the tree changes. Once warm, this allocates nothing.
    std::span<const Item> Collect(Object& root);

private:
    void Visit(Object& object, const Item& parent);
    void SortGroup(std::size_t first, int groupOrder);

    std::vector<Item> m_items;
    Rect m_screen;
};

} // namespace posy
