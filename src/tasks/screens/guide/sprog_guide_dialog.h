#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The bubble in which the guide talks.
class SprogGuideDialog : public Widget {
public:
    /// `posTag` is 1 for the top of the screen, 2 for its centre and 3 for its bottom; any other leaves it in place.
    void ShowObjSprotGuideTalk(std::string contentInfo, int posTag);

private:
    /// Slides the bubble up or down from its place until each part of the HUD lies wholly under it or clear of it.
    void SlideClearOfTheHud(Object& bubble) const;
};

} // namespace posy
