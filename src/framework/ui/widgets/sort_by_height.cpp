/*
 * Derives sorting orders from local heights, for the object itself or for its direct children, and
 * does so again whenever the base changes.
 */
#include "framework/ui/widgets/sort_by_height.h"

#include "runtime/core/fields.h"

#include <cmath>

namespace posy {

void SortStaticObj::Configure(const Fields& settings) {
    settings("base", m_nBasicSortOrder)("children", m_bSortsChildren);
}

void SortStaticObj::SetBasicSortOrder(int order) {
    m_nBasicSortOrder = order;
    Sort();
}

void SortStaticObj::Sort() const {
    const auto sort = [this](Object& object) {
        // With a base of 10, a y of -3.6 gives 14 and a y of 2 gives 8.
        object.SetSortingOrder(m_nBasicSortOrder + static_cast<int>(std::lrint(-object.Position().y)));
    };
    if (!m_bSortsChildren)
        return sort(Obj());
    for (Object* child : Obj().Children())
        sort(*child);
}

} // namespace posy
