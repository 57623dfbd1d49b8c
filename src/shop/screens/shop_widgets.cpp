/*
 * Holds pieces that shop screens share: a count stepper, a vase carousel, and helpers for page
 * layout, figures and flying coins. The carousel turns without end on just three pages. When a
 * move stops, ShowVase makes the vase that was reached the middle one, refills the pages around it
 * and jumps back to the middle. The helpers keep no state of their own.
 */
#include "shop/screens/shop_widgets.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/ui/widgets/page_view.h"
#include "runtime/anim/skeleton.h"
#include "shop/screens/vase_good_template.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr char kMaxButton[] = "BtnCountMax";
constexpr int kMiddlePage = 1;
constexpr int kItemsPerPage = 3;

} // namespace

void CountStepper::Bind() {
    OnClick("BtnCountReduce", [this] { Choose(m_nCount - 1); });
    OnClick("BtnCountAdd", [this] { Choose(m_nCount + 1); });
    // This button is optional. Refresh looks for it too, and shows the count without the maximum
    // if it is missing.
    if (Obj().Find(kMaxButton))
        OnClick(kMaxButton, [this] { Choose(m_nMaxCount); });
}

// Does not emit changed(), so the caller has to update what depends on the count. With a maximum
// of 0 the count is still 1, but the buttons are disabled.
void CountStepper::Reset(int maxCount) {
    m_nCount = 1;
    m_nMaxCount = maxCount;
    Refresh();
}

void CountStepper::Choose(int count) {
    // Refuses a count out of range instead of clamping it, and then emits nothing.
    if (count < 1 || count > m_nMaxCount)
        return;
    m_nCount = count;
    Refresh();
    changed();
}

void CountStepper::Refresh() const {
    if (Obj().Find(kMaxButton)) {
        // The smaller number is shown so that a maximum of 0 reads 0/0 and not 1/0.
        SetText("TextCount", fmt::format("{}/{}", std::min(m_nCount, m_nMaxCount), m_nMaxCount));
        SetButtonEnabled(kMaxButton, m_nMaxCount > 0);
    } else {
        SetText("TextCount", m_nCount);
    }
    SetButtonEnabled("BtnCountReduce", m_nCount > 1);
    SetButtonEnabled("BtnCountAdd", m_nCount < m_nMaxCount);
}

void VaseCarousel::Bind() {
    m_nVaseIdList = VaseConfigMgr::Inst().GetVaseIdList();
    PageView& pager = Child<PageView>("");
    // The distance from the middle page is the step: stopping on page 2 gives 1, the next vase,
    // and on page 0 gives -1.
    pager.moveStopped.Add(*this, [this, &pager] { ShowVase(VaseIdAt(pager.GetCurentIndex() - kMiddlePage)); });
}

void VaseCarousel::ShowVase(int vaseId) {
    const auto found = std::ranges::find(m_nVaseIdList, vaseId);
    // An id that is not in the list falls back to the first vase.
    m_nShownIndex = found == m_nVaseIdList.end() ? 0 : static_cast<int>(found - m_nVaseIdList.begin());
    for (const int step : {-1, 0, 1})
        VaseAt(step).SetVaseId(VaseIdAt(step));
    // The middle page now has the vase that was just reached, so the jump does not change what is
    // seen and leaves a neighbour on both sides again.
    Child<PageView>("").SetIndexRightNow(kMiddlePage);
    settled();
}

void VaseCarousel::Turn(int step) {
    Child<PageView>("").SetIndexMove(kMiddlePage + step);
}

int VaseCarousel::VaseIdAt(int step) const {
    const int count = static_cast<int>(m_nVaseIdList.size());
    // Adding count keeps the remainder from going negative: with 5 vases, a step of -1 from index
    // 0 gives 4. This holds for the steps -1 to 1. An empty list gives 0.
    return count == 0 ? 0 : m_nVaseIdList[(m_nShownIndex + step + count) % count];
}

VaseGoodTemplate& VaseCarousel::VaseAt(int step) const {
    // The items are numbered from 1, so the steps -1, 0 and 1 lead to VaseSelItem1, 2 and 3.
    return Child<VaseGoodTemplate>(fmt::format("Viewport/Content/VaseSelItem{}/VaseGoodMake", kMiddlePage + step + 1));
}

void ArrangeInPages(PageView& pager, PagePlaces places) {
    const Object& content = pager.Obj().Child("Viewport/Content");
    const int count = content.ChildCount();
    const float pageWidth = pager.Obj().Size().x;
    // Rounds up: 6 children need 2 pages and 7 need 3. With no children there is still one page.
    pager.ResetPage((count - 1) / kItemsPerPage + 1);
    pager.PageTo(0);
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i % kItemsPerPage);
        const auto page = static_cast<float>(i / kItemsPerPage);
        content.ChildAt(i).SetPosition({places.firstX + places.pitch * place + pageWidth * page, 0});
    }
}

void PoseFigure(Skeleton& figure, std::string_view animation, bool mirrored) {
    // Taken from y because x may be negative from an earlier mirroring; from x, a second mirrored
    // call would turn the figure back.
    const float size = figure.Obj().Scale().y;
    figure.Obj().SetScale({mirrored ? -size : size, size});
    if (figure.Current() != animation)
        figure.Play(animation, true);
}

void FlyGoldToHud(const Object& source, float dropScale, float coinScale) {
    const Ref<Object> counter =
        UIMgr::Shared<SpecialTransformMgr>()->GetTransformBySpecialType(SpecialTransformType::Gold);
    // The gold count is refreshed by the callback passed at the end, not by this function itself.
    UIMgr::Shared<ObjAllRewardTips>()->ShowMoveTip(
        {.ActPos = source.WorldPosition(),
         .ShakeObj = counter,
         .MoveToObj = counter,
         .SamllItemCount = 6,
         .ShowSprite = ObjSprites::GetIconSpriteByItemTypeAndItemId(CommonMgr::GoldItemId),
         .ImgScale = dropScale,
         .ShowScale = dropScale,
         .DropScale = dropScale,
         .ItemScale = coinScale,
         .DropTime = 0,
         .MoveTime = 0.8f},
        [] { PlayerMgr::Inst().RefreshGoldShow(); });
}

} // namespace posy
