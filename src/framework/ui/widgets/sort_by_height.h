#pragma once

#include "runtime/scene/component.h"

namespace posy {

/// Draws what stands lower on the map over what stands higher: the order is a base minus the local y.
///
/// Layout: `true` or `{ "base": 0 }`. With `"children": true` it sorts each child instead, as for scenery.
class SortStaticObj : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnCreated() override { Sort(); }
    void SetBasicSortOrder(int order);

protected:
    void Sort() const;

private:
    int m_nBasicSortOrder = 0;
    bool m_bSortsChildren = false;
};

/// The same in every frame, for figures that walk.
class SortMoveObj : public SortStaticObj {
public:
    void OnLateUpdate() override { Sort(); }
};

} // namespace posy
