#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// One slot of the seed picker: a flower and its seedlings, or nothing.
class LandSeedSelBtnItem : public Widget {
public:
    /// 0 empties the slot.
    void RefreshShow(int flowerId);
    int GetShowFlowerId() const { return m_nShowFlowerId; }
    void DoOnBeSeedCall() const { CallIfSet(f_OnBeSeedCallFunc); }

    /// For the guide: runs after a tap on this slot, also one that found nothing to plant. It may clear itself.
    Action f_OnBeSeedCallFunc;

private:
    int m_nShowFlowerId = 0;
};

} // namespace posy
