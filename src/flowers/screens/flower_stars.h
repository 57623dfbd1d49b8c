#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// Lines up the children "ImgGrayStar1" to 4: a place for each star that a flower can have.
///
/// Layout: `true`, or `{ "centre": of the row, "pitch": 100 }`.
class FlowerStars : public Widget {
public:
    void Configure(const Fields& settings) override { settings("centre", m_centre)("pitch", m_fPitch); }
    /// Lights the stars that the flower has. A locked flower shows no places.
    void ShowFlower(int flowerId) const;
    /// Counted from 1. It is its place's child or, to fly over the other places, its sibling.
    Object& LightStar(int star) const;

private:
    Vec2 m_centre{0};
    float m_fPitch = 100;
};

} // namespace posy
