#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// A centred row with a place for each star that a flower can have.
class FlowerStars : public Widget {
public:
    /// Lights the stars that the flower has. A locked flower shows no row.
    void ShowFlower(int flowerId) const;
    /// Counted from 1. The lit star is its child "ImgLightStar".
    Object& Place(int star) const;
};

} // namespace posy
