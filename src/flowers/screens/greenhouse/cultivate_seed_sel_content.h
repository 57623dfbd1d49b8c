#pragma once

#include "framework/ui/pooled_list.h"

namespace posy {

/// A flower that can be sown, with its stars and the seedlings held.
class CultivateSeedTemplate : public Widget {
public:
    void InitData(int flowerId, Action onClick);

private:
    void Bind() override;
    void RefreshSeedlingNum() const;

    int m_nItemId = 0;
    Action m_onClick;
};

/// The drawer of flowers that slides up for an empty pen. A tap outside puts it away, and still reaches what it hit.
class CultivateSeedSelContent : public Widget {
public:
    /// Lists the flowers, and puts the drawer away at once.
    void RefreshDataShow();
    void ShowContent();
    void HideContent();

    /// With the flower's id.
    Signal<int> seedChosen;

private:
    void Bind() override;
    /// At once, with no slide.
    void PutAway();

    PooledList<CultivateSeedTemplate> m_pItemArr;
    bool m_bIsWanted = false; ///< Shown, or sliding in.
};

} // namespace posy
