#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// A page of the star-up form: a flower with its name, and its stars or a lock.
class FlowerStarUpItemTempalte : public Widget {
public:
    /// Also cuts a running animation short.
    void InitData(int flowerId);
    /// Stamps the star `newStarLv` into its place.
    void ShowLvUpAnim(int newStarLv, Action onDone);
};

} // namespace posy
