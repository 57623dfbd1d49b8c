#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

/// Today's completed orders on a bar, with the three boxes that they earn.
class ObjOrderProgress : public Widget {
public:
    void RefreshUIShow() const;

    /// A box has paid, and its reward popup is in the queue.
    Signal<> boxOpened;

private:
    void Bind() override;
    void RefreshBoxShow(int boxTag) const;
    void OnBtnBoxClick(int boxTag);
    void OpenBox(int boxTag);

    Tween m_pOpening;
};

} // namespace posy
