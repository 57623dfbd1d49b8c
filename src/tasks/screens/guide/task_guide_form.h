#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The hand that points at a place for a few seconds. While it shows it is a child of that place's view, so that it
/// scrolls with the map.
class TaskGuideForm : public Widget {
public:
    /// Ends any guide that is showing. `arrowDirect` is 1 down, 2 up, 3 left or 4 right.
    void ShowTaskGuide(Object& view, Object& target, bool shouldMoveCenter, int arrowDirect);
    void StopTaskGuide();

private:
    void Bind() override;
    void ShowArrow(int arrowDirect) const;

    Ref<Object> m_pObjArrow;
    Ref<Button> m_pTargetBtn;
};

} // namespace posy
