/*
 * Rests a scroll view on whole pages, working in page units that Position and SetPosition convert
 * to and from the view's normalized scroll. Arrows and the wheel go through Turn, drags through
 * OnDragEnded, and both end in GlideTo, while PageTo jumps. m_nCurrentPageIndex names the target
 * as soon as a glide starts; the text and arrows follow in ShowPage. PageTo, GlideTo and a new
 * drag first kill m_pMove, whose steps would otherwise go on writing the scroll position.
 */
#include "framework/ui/widgets/page_view.h"

#include "runtime/core/fields.h"
#include "runtime/core/log.h"
#include "runtime/ui/scroll_view.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace posy {

void PageView::Configure(const Fields& settings) {
    settings("text", m_sTextPath)("front", m_sFrontPath)("next", m_sNextPath);
    settings("smoothing", m_fSmooting)("sensitivity", m_fSensitivity);
}

void PageView::Bind() {
    View().dragBegan.Add(*this, [this] { OnDragBegan(); });
    View().dragEnded.Add(*this, [this] { OnDragEnded(); });
    View().wheelTurned.Add(*this, [this](int step) {
        if (!IsMoving())
            Turn(step);
    });
    if (!m_sFrontPath.empty())
        OnClick(m_sFrontPath, [this] { Turn(-1); });
    if (!m_sNextPath.empty())
        OnClick(m_sNextPath, [this] { Turn(1); });
    // The layout's content size sets the first page count: 1500 wide in a viewport of 500 makes 3.
    // The floor of 1 keeps an empty viewport from dividing by zero.
    const float pages = View().Content().Size()[m_nAxis] / std::max(View().Viewport().Size()[m_nAxis], 1.f);
    m_nAllPageCount = std::max(static_cast<int>(std::lround(pages)), 1);
    ShowPage();
}

void PageView::ResetPage(int pageCount) {
    // Must be read before the count changes, since Position scales by it. Halfway through 5 pages
    // is position 2, which among 9 pages becomes the fraction 2 / 8.
    const float scrolled = Position();
    m_nAllPageCount = std::max(pageCount, 1);
    Vec2 size = View().Content().Size();
    size[m_nAxis] = View().Viewport().Size()[m_nAxis] * static_cast<float>(m_nAllPageCount);
    View().Content().SetSize(size);
    // The same stretch of the content stays in view: the owner puts it where it wants, or glides it on from there.
    SetPosition(scrolled);
    m_nCurrentPageIndex = 0;
    ShowPage();
}

void PageView::PageTo(int index) {
    if (index != Wrapped(index)) {
        LogWarning("页码不存在");
        return;
    }
    m_pMove.Kill();
    m_nCurrentPageIndex = index;
    SetPosition(static_cast<float>(index));
    ShowPage();
}

void PageView::SetIndexMove(int index) {
    moveStarted();
    GlideTo(Wrapped(index));
}

void PageView::Turn(int step) {
    // Wrapped returns an index unchanged only if that page exists, so this stops at the ends: with
    // 5 pages, 4 + 1 wraps to 0, which is not 5. Steps count from the target of a running glide,
    // so two quick clicks on an arrow can add up.
    if (const int index = m_nCurrentPageIndex + step; index == Wrapped(index))
        SetIndexMove(index);
}

void PageView::OnDragBegan() {
    m_pMove.Kill();
    m_fStartDragPosition = Position();
    moveStarted();
}

void PageView::OnDragEnded() {
    // With a sensitivity of 5, a drag from 2 to 2.4 counts as 2.4 + 0.4 * 5 = 4.4, and so glides
    // to page 4 if there is one.
    GlideTo(NearestPage(Position() + (Position() - m_fStartDragPosition) * m_fSensitivity));
}

int PageView::NearestPage(float position) const {
    // A position exactly halfway goes to the lower page: 1.5 gives 1, and 1.6 gives 2.
    return std::clamp(static_cast<int>(std::ceil(position - 0.5f)), 0, m_nAllPageCount - 1);
}

void PageView::GlideTo(int index) {
    m_nCurrentPageIndex = index;
    // Each frame closes the gap by the share of the glide's time that has passed, and the page shows at half of it.
    const auto step = [this, index, shown = false](float share) mutable {
        // Starts from the current position, not from where the glide began, so the shares
        // compound: from 0 to 1, shares of 0.25 and 0.5 give 0.25, then 0.625. A share of 1 lands
        // exactly on the page.
        SetPosition(std::lerp(Position(), static_cast<float>(index), share));
        if (share >= 0.5f && !std::exchange(shown, true))
            ShowPage();
    };
    m_pMove.Kill();
    m_pMove = Schedule(*this).Progress(1 / m_fSmooting, step).Call([this] { moveStopped(); });
}

void PageView::ShowPage() {
    if (!m_sTextPath.empty())
        SetText(m_sTextPath, fmt::format("{}/{}", m_nCurrentPageIndex + 1, m_nAllPageCount));
    if (!m_sFrontPath.empty())
        SetButtonEnabled(m_sFrontPath, m_nCurrentPageIndex > 0);
    if (!m_sNextPath.empty())
        SetButtonEnabled(m_sNextPath, m_nCurrentPageIndex < m_nAllPageCount - 1);
    pageShown();
}

int PageView::Wrapped(int index) const {
    if (index < 0)
        return m_nAllPageCount - 1;
    return index < m_nAllPageCount ? index : 0;
}

float PageView::Position() const {
    return View().NormalizedPosition()[m_nAxis] * static_cast<float>(m_nAllPageCount - 1);
}

void PageView::SetPosition(float pages) const {
    Vec2 fraction{0};
    // A single page has no distance to scroll, so the divisor is held at 1 to avoid 0 / 0.
    fraction[m_nAxis] = pages / static_cast<float>(std::max(m_nAllPageCount - 1, 1));
    View().SetNormalizedPosition(fraction);
}

ScrollView& PageView::View() const {
    return Child<ScrollView>("");
}

} // namespace posy
