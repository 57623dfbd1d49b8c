#pragma once

#include "framework/ui/widget.h"

#include <deque>

namespace posy {

/// Slides in after a level-up to name something that is coming. Notices take turns, and wait for the forms to close.
class SystemAdvanceNoticeTip : public Widget {
private:
    void Bind() override;
    void ShowSystemAdvanceNotic(int systemId);
    void OnAllFormsCloseCall();
    void ShowNextNotice();

    std::deque<int> m_pShowSystemTypeList;
};

} // namespace posy
