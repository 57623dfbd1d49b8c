#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The bus stop. While the truck stands there, a tip says whether its order can be delivered.
class ObjMarketOrderBuild : public Widget {
public:
    /// By now the truck has been placed.
    void OnStarted() override { RefreshTipShow(); }

private:
    void Bind() override;
    void RefreshTipShow() const;
};

} // namespace posy
