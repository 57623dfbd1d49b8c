#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// A ripple that plays once and goes back to the pool.
class TouchShowItemTemplate : public Widget {
public:
    void ShowAnim() const;

private:
    void Bind() override;
};

/// Shows a ripple wherever the screen is touched.
class ObjTouchShow : public Widget {
    void Bind() override;
};

} // namespace posy
