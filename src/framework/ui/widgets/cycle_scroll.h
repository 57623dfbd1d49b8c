#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class ScrollView;

/// One view of a `CycleScaleFadeScroll`.
class CycleScaleFadeScrollItem : public Component {
public:
    void SetItemInfoIndex(int index) { infoIndexChanged(m_nItemInfoIndex = index); }
    int GetItemInfoIndex() const { return m_nItemInfoIndex; }

    /// Time to draw the item of this index.
    Signal<int> infoIndexChanged;

private:
    int m_nItemInfoIndex = 0;
};

/// Shows an endless cycle of items in the scroll view of its object. A fixed row of views, three screens long, slides
/// by whole views; at rest it jumps back to the middle one, and every view is told which item it now shows.
///
/// Layout: `{ "item": template, "vertical": false, "distance": 100, "at": [0, 0], "smoothing": 4, "sensitivity": 1,
/// "text": path, "front": path, "next": path }`. "at" places the views across the direction of scrolling.
class CycleScaleFadeScroll : public Widget {
public:
    void Configure(const Fields& settings) override;

    void SetAllItemCount(int allItemCount);
    /// Jumps to an item, counted from 1.
    void ShowItem(int itemTag);
    /// Glides to a view.
    void PageTo(int pageIndex);
    /// The item in the middle, counted from 0.
    int GetCurPageInfoIndex() const { return m_nCurrentPageInfoIndex; }
    const std::vector<Ref<CycleScaleFadeScrollItem>>& GetAllShowItem() const { return m_pShowItemArr; }

    /// From `ShowItem`, with the item counted from 1.
    Signal<int> pageChanged;
    Signal<> moveEnded;

private:
    void Bind() override;
    void CreateViews();
    void Turn(int step);
    void OnDragEnded();
    /// Puts the middle view in the middle, and gives each view its item.
    void Recenter();
    int ViewCount() const { return static_cast<int>(m_pShowItemArr.size()); }
    int Middle() const { return ViewCount() / 2; }
    int WrappedItem(int item) const { return (item % m_nAllItemCount + m_nAllItemCount) % m_nAllItemCount; }
    /// The scroll position, in views from the middle one.
    float Position() const;
    void SetPosition(float views) const;
    float ViewsPerTravel() const;
    ScrollView& View() const;

    std::string m_sItemTemplate, m_sTextPath, m_sFrontPath, m_sNextPath;
    int m_nAxis = 0;
    float m_fItemDis = 100;
    Vec2 m_vItemResPos{0};
    float m_fSmooting = 4;
    float m_fSensitivity = 1;

    std::vector<Ref<CycleScaleFadeScrollItem>> m_pShowItemArr;
    int m_nAllItemCount = 1;
    int m_nCurrentPageInfoIndex = 0;
    int m_nCurrentPageIndex = 0; ///< The view that shows that item: the middle one, except during a move.
    float m_fStartDragPosition = 0;
    Tween m_pMove;
};

} // namespace posy
