#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// One of the nine parts of the HUD. "ObjMenuTL" comes and goes by the clips "MenuTLShowAnim" and "MenuTLHideAnim",
/// and so on; a part without an animator is simply switched on and off.
class CornerMenu : public Widget {
public:
    void PlayShowAnim() const { Play(true); }
    void PlayHideAnim() const { Play(false); }

private:
    void Play(bool show) const;
};

} // namespace posy
