#pragma once

#include "framework/ui/widget.h"

namespace posy {

class PageView;
class Skeleton;
class VaseGoodTemplate;

/// Chooses a count from 1 up with a minus and a plus button. With a "BtnCountMax" it also shows its limit.
class CountStepper : public Widget {
public:
    /// Goes back to 1. A limit of 0 leaves nothing to choose.
    void Reset(int maxCount);
    int Count() const { return m_nCount; }

    /// The player changed the count.
    Signal<> changed;

private:
    void Bind() override;
    void Choose(int count);
    void Refresh() const;

    int m_nCount = 1;
    int m_nMaxCount = 0;
};

/// Pages endlessly through the vases: after each move it shows the new vase on the middle one of its three pages.
class VaseCarousel : public Widget {
public:
    /// An id that names no vase shows the first.
    void ShowVase(int vaseId);
    /// To the left for -1, to the right for 1.
    void Turn(int step);
    int ShownVaseId() const { return VaseIdAt(0); }
    VaseGoodTemplate& ShownVase() const { return VaseAt(0); }

    /// It rests on an empty vase, which may be the same one again.
    Signal<> settled;

private:
    void Bind() override;
    int VaseIdAt(int step) const;
    VaseGoodTemplate& VaseAt(int step) const;

    std::vector<int> m_nVaseIdList;
    int m_nShownIndex = 0;
};

/// Where the three items of a page stand: the first's centre from the page's left edge, and the step to the next.
struct PagePlaces {
    float firstX = 0;
    float pitch = 0;
};

/// Lays the children of a pager's content out three to a page, each in its place of the page, and goes to the first
/// page.
void ArrangeInPages(PageView& pager, PagePlaces places);

/// Loops an animation of someone on the map, who faces right unless mirrored. One that is playing goes on unbroken.
void PoseFigure(Skeleton& figure, std::string_view animation, bool mirrored = false);

/// Flies coins from `source` to the HUD, whose count catches up as they arrive.
void FlyGoldToHud(const Object& source, float dropScale, float coinScale);

} // namespace posy
