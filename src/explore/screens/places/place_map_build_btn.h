#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The garden's jetty. Its boat comes in when the island's first place opens, and takes the player there.
class PlaceMapBuildBtn : public Widget {
private:
    void Bind() override;
    void RefreshShow() const;
    void OnBuildBtnClick() const;
};

} // namespace posy
