#include "framework/ui/clearance.h"

#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/scene/object.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

void AddDrawnRects(const Object& object, std::vector<Rect>& rects) {
    if (!object.IsActive() || object.Alpha() <= 0)
        return;
    const auto* picture = object.TryGet<Image>();
    const auto* letters = object.TryGet<Text>();
    if ((picture && !picture->SpriteName().empty()) || (letters && !letters->Get().empty()))
        rects.push_back(object.WorldRect());
    for (int i = 0; i < object.ChildCount(); ++i)
        AddDrawnRects(object.ChildAt(i), rects);
}

/// Whether `low` lies below `high` by `margin`, give or take the rounding of the sums that led to them.
bool IsBelow(float low, float high, float margin) {
    constexpr float kRounding = 0.01f;
    return low + margin <= high + kRounding;
}

/// Whether the panel, raised by `rise`, covers `other` wholly or stays clear of it by `margin`.
bool Clears(const Rect& panel, float rise, const Rect& other, float margin) {
    if (IsBelow(other.max.x, panel.min.x, margin) || IsBelow(panel.max.x, other.min.x, margin))
        return true;
    const float bottom = panel.min.y + rise;
    const float top = panel.max.y + rise;
    const bool upApart = IsBelow(other.max.y, bottom, margin) || IsBelow(top, other.min.y, margin);
    const bool acrossUnder = IsBelow(panel.min.x, other.min.x, 0) && IsBelow(other.max.x, panel.max.x, 0);
    const bool upUnder = IsBelow(bottom, other.min.y, 0) && IsBelow(other.max.y, top, 0);
    return upApart || (acrossUnder && upUnder);
}

} // namespace

std::vector<Rect> DrawnRects(const Object& top) {
    std::vector<Rect> rects;
    AddDrawnRects(top, rects);
    return rects;
}

Rect DrawnBounds(const Object& top) {
    const std::vector<Rect> rects = DrawnRects(top);
    if (rects.empty())
        return {top.WorldPosition(), top.WorldPosition()};
    Rect bounds = rects.front();
    for (const Rect& rect : rects)
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    return bounds;
}

float ClearingRise(const Rect& panel, std::span<const Rect> others, float margin, float lowest, float highest) {
    // The rises that will do form spans whose ends are where an edge of the panel meets an edge of another.
    std::vector<float> rises{0, lowest, highest};
    for (const Rect& other : others) {
        for (const float edge : {other.min.y - margin, other.min.y, other.max.y, other.max.y + margin}) {
            rises.push_back(edge - panel.min.y);
            rises.push_back(edge - panel.max.y);
        }
    }
    std::ranges::sort(rises, {}, [](float rise) { return std::abs(rise); });
    for (const float rise : rises) {
        const bool clears =
            std::ranges::all_of(others, [&](const Rect& other) { return Clears(panel, rise, other, margin); });
        if (rise >= lowest && rise <= highest && clears)
            return rise;
    }
    return 0;
}

} // namespace posy
