#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// How a flower grows, on two tabs: on a plot, and in the greenhouse.
class FlowerFigures : public Widget {
public:
    /// Shows the figures of the star `baseLv`, and what `starLv` gains over them. It opens on the greenhouse.
    void ShowFigures(int flowerId, int baseLv, int starLv) const;

private:
    void Bind() override;
    void ShowTab(bool isPlot) const;
};

} // namespace posy
