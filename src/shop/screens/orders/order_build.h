#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The order board on the map: a slip for each slot, and a tip while any order can be handed in.
class OrderBuild : public Widget {
    void Bind() override;
    void Refresh() const;
};

} // namespace posy
