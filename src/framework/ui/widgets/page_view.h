#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class ScrollView;

/// Makes the horizontal scroll view of its object rest on whole pages, each the size of the viewport, and keeps the
/// page number and the arrows in step. Pages count from 0.
///
/// Layout: `true`, or `{ "text": path, "front": path, "next": path, "smoothing": 4, "sensitivity": 5 }`. A move takes
/// 1 / "smoothing" seconds; a drag counts as if it had gone on by "sensitivity" times its length.
class PageView : public Widget {
public:
    PageView() = default;
    void Configure(const Fields& settings) override;

    /// Sizes the content for this many pages, at least one, and counts from the first again. The content stays where
    /// it is.
    void ResetPage(int pageCount);
    /// Jumps. A page that does not exist is refused with a warning.
    void PageTo(int index);
    /// Glides. Before the first page comes the last, and after the last the first.
    void SetIndexMove(int index);
    /// Jumps, wrapping in the same way.
    void SetIndexRightNow(int index) { PageTo(Wrapped(index)); }
    /// Glides forward or back by some pages, if there is a page there.
    void Turn(int step);
    /// For when something else has moved the scroll view.
    void GlideToNearestPage() { SetIndexMove(NearestPage(Position())); }
    bool IsMoving() const { return m_pMove.IsRunning(); }
    int GetCurentIndex() const { return m_nCurrentPageIndex; }
    int GetAllPageCount() const { return m_nAllPageCount; }

    /// A drag or `SetIndexMove` begins.
    Signal<> moveStarted;
    /// The page number and the arrows were refreshed: at a jump, or halfway through a glide.
    Signal<> pageShown;
    /// A glide has come to rest.
    Signal<> moveStopped;

protected:
    explicit PageView(int axis) : m_nAxis(axis) {}

private:
    void Bind() override;
    void OnDragBegan();
    void OnDragEnded();
    void GlideTo(int index);
    void ShowPage();
    int NearestPage(float position) const;
    int Wrapped(int index) const;
    /// The scroll position, in pages.
    float Position() const;
    void SetPosition(float pages) const;
    ScrollView& View() const;

    int m_nAxis = 0;
    float m_fSmooting = 4;
    float m_fSensitivity = 5;
    std::string m_sTextPath, m_sFrontPath, m_sNextPath;

    int m_nAllPageCount = 1;
    int m_nCurrentPageIndex = 0;
    float m_fStartDragPosition = 0;
    Tween m_pMove;
};

/// The same for a vertical scroll view, from the top down.
class PageVerticalView : public PageView {
public:
    PageVerticalView() : PageView(1) {}
};

} // namespace posy
