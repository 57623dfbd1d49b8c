/*
 * Builds an odd row of item views and slides it so that a few views can stand for any number of
 * items. A click, a wheel step or the end of a drag leads to `PageTo`, which moves the view index
 * and the item index together and starts the slide. When that ends, `Recenter` puts the row back
 * and hands out the items anew, so the same item stays in the middle. Positions are measured in
 * views from the middle one.
 */
#include "framework/ui/widgets/cycle_scroll.h"

#include "runtime/core/fields.h"
#include "runtime/scene/layout.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/scroll_view.h"

#include <fmt/core.h>

#include <cmath>

namespace posy {

void CycleScaleFadeScroll::Configure(const Fields& settings) {
    m_sItemTemplate = "Templates/" + settings.Need<std::string>("item");
    m_nAxis = settings.Get<bool>("vertical") ? 1 : 0;
    settings("distance", m_fItemDis)("at", m_vItemResPos)("smoothing", m_fSmooting)("sensitivity", m_fSensitivity);
    settings("text", m_sTextPath)("front", m_sFrontPath)("next", m_sNextPath);
}

void CycleScaleFadeScroll::Bind() {
    CreateViews();
    // Needs the views, since the middle is worked out from their number.
    Recenter();
    if (!m_sFrontPath.empty())
        OnClick(m_sFrontPath, [this] { Turn(-1); });
    if (!m_sNextPath.empty())
        OnClick(m_sNextPath, [this] { Turn(1); });
    View().dragBegan.Add(*this, [this] {
        // The drag takes over from a running slide and is measured from where it caught the row.
        m_pMove.Kill();
        m_fStartDragPosition = Position();
    });
    View().dragEnded.Add(*this, [this] { OnDragEnded(); });
    View().wheelTurned.Add(*this, [this](int step) { Turn(step); });
}

void CycleScaleFadeScroll::CreateViews() {
    int count = static_cast<int>(Stage::Inst().Root().Size()[m_nAxis] * 3 / m_fItemDis);
    // Keeps the count odd, so that equally many views lie on each side of the middle. A stage of
    // 1280 at distance 100 gives 38, then 39; a 39 would become 41.
    count += count % 2 == 0 ? 1 : 2;

    Object& content = View().Content();
    Vec2 size = View().Viewport().Size();
    // The travel is this size less one viewport. With a viewport of 600 and 39 views at distance
    // 100 it is 4500, or 22.5 views each way, enough to centre even the outermost view, 19 from
    // the middle.
    size[m_nAxis] = 2 * size[m_nAxis] + m_fItemDis * static_cast<float>(count);
    content.SetSize(size);

    const float step = m_nAxis == 0 ? m_fItemDis : -m_fItemDis;
    for (int fromMiddle = -count / 2; fromMiddle <= count / 2; ++fromMiddle) {
        Vec2 offset = m_vItemResPos;
        offset[m_nAxis] = step * static_cast<float>(fromMiddle);
        Object& view = Instantiate(m_sItemTemplate, content);
        view.SetPosition(content.LocalRect().Center() + offset);
        m_pShowItemArr.emplace_back(view.GetOrAdd<CycleScaleFadeScrollItem>());
    }
}

void CycleScaleFadeScroll::Turn(int step) {
    if (!m_pMove.IsRunning())
        PageTo(Middle() + step);
}

void CycleScaleFadeScroll::SetAllItemCount(int allItemCount) {
    // At least 1, because `WrappedItem` divides by it.
    m_nAllItemCount = std::max(allItemCount, 1);
    m_nCurrentPageInfoIndex = WrappedItem(m_nCurrentPageInfoIndex);
    Recenter();
}

void CycleScaleFadeScroll::ShowItem(int itemTag) {
    m_nCurrentPageInfoIndex = WrappedItem(itemTag - 1);
    Recenter();
    pageChanged(m_nCurrentPageInfoIndex + 1);
}

void CycleScaleFadeScroll::OnDragEnded() {
    // Carries the drag further by its own length times the sensitivity, then rounds to the nearest
    // view, with halves going down. From 0 to 0.4 at sensitivity 1 gives 0.8, so the next view;
    // ending at 0.25 gives 0.5 and stays.
    const float projected = Position() + (Position() - m_fStartDragPosition) * m_fSensitivity;
    PageTo(std::clamp(Middle() + static_cast<int>(std::ceil(projected - 0.5f)), 0, ViewCount() - 1));
}

void CycleScaleFadeScroll::PageTo(int pageIndex) {
    const int target = pageIndex % ViewCount();
    // Both indices move by the same number of views, which holds even if a drag cut the last slide
    // short. From view 19 to 21, item 3 of 5 becomes 5, wrapped to 0.
    m_nCurrentPageInfoIndex = WrappedItem(m_nCurrentPageInfoIndex + target - m_nCurrentPageIndex);
    m_nCurrentPageIndex = target;
    const auto slide = [this, from = Position(), to = static_cast<float>(target - Middle())](float progress) {
        SetPosition(std::lerp(from, to, progress));
    };
    m_pMove.Kill();
    m_pMove = Schedule(*this).Progress(1 / m_fSmooting, slide, Ease::OutQuad).Call([this] {
        Recenter();
        moveEnded();
    });
}

void CycleScaleFadeScroll::Recenter() {
    m_pMove.Kill();
    m_nCurrentPageIndex = Middle();
    SetPosition(0);
    // The first view lies `Middle()` items before the current one. With 39 views, 5 items and item
    // 0 in the middle it gets -19, wrapped to 1.
    for (int item = m_nCurrentPageInfoIndex - Middle(); const auto& view : m_pShowItemArr)
        view->SetItemInfoIndex(WrappedItem(item++));
    if (!m_sTextPath.empty())
        SetText(m_sTextPath, fmt::format("{}/{}", m_nCurrentPageInfoIndex + 1, m_nAllItemCount));
}

float CycleScaleFadeScroll::Position() const {
    return (View().NormalizedPosition()[m_nAxis] - 0.5f) * ViewsPerTravel();
}

void CycleScaleFadeScroll::SetPosition(float views) const {
    View().SetNormalizedPosition(Vec2{0.5f + views / ViewsPerTravel()});
}

float CycleScaleFadeScroll::ViewsPerTravel() const {
    return (View().Content().Size() - View().Viewport().Size())[m_nAxis] / m_fItemDis;
}

ScrollView& CycleScaleFadeScroll::View() const {
    return Child<ScrollView>("");
}

} // namespace posy
