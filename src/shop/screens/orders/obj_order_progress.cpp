/*
 * Fills a bar with the day's completed orders and opens the boxes placed along it. Bind places the
 * boxes once; RefreshUIShow redraws the bar and boxes, also when a new day begins. Pressing a
 * ready box plays a burst, and OpenBox follows after a delay. While the board's system is not
 * open, the bar is empty and the boxes are drawn shut.
 */
#include "shop/screens/orders/obj_order_progress.h"

#include "economy/screens/have_of_need_text.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/render/image.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr int kBoxCount = FlowerOrderMgr::kBoxCount;
constexpr float kOpenSeconds = 0.3f;
constexpr int kShutLook = 2, kOpenLook = 3;

std::string BoxPart(int boxTag, std::string_view part) {
    return fmt::format("BoxBg{}/{}", boxTag, part);
}

bool IsBoardOpen() {
    return SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::FlowerOrder);
}

/// How far along the bar a count of orders lies.
float GetFraction(int orders) {
    // The last box's goal is the full length, and at least 1 so that the division holds. If it
    // were 20, then 5 orders would give 0.25 and 30 would give 1.
    const int goal = std::max(FlowerOrderMgr::GetBoxCompCondition(kBoxCount), 1);
    return static_cast<float>(std::min(orders, goal)) / static_cast<float>(goal);
}

std::string GetBoxLabel(int boxTag) {
    const int done = FlowerOrderMgr::Inst().GetFlowerOrderComplatePerDay();
    const int goal = FlowerOrderMgr::GetBoxCompCondition(boxTag);
    // Past the goal the surplus is dropped: 7 orders for a goal of 5 are passed on as 5 of 5.
    return done < goal ? fmt::format("{}/{}", done, goal) : HaveOfNeedText(goal, goal);
}

} // namespace

void ObjOrderProgress::Bind() {
    const Rect bar = Child("Progress").LocalRect();
    for (int tag = 1; tag <= kBoxCount; ++tag) {
        Object& box = Child(fmt::format("BoxBg{}", tag));
        // Uses the same fraction as the fill, so the bar reaches a box just when its goal is met.
        // On a bar from -200 to 200, a fraction of 0.25 gives -100.
        const float x = glm::mix(bar.min.x, bar.max.x, GetFraction(FlowerOrderMgr::GetBoxCompCondition(tag)));
        box.SetPosition({x, box.Position().y});
        OnClick(BoxPart(tag, "BtnBox"), [this, tag] { OnBtnBoxClick(tag); });
    }
    FlowerOrderMgr::Inst().newDayBegan.Add(*this, [this] { RefreshUIShow(); });
}

void ObjOrderProgress::RefreshUIShow() const {
    const int done = IsBoardOpen() ? FlowerOrderMgr::Inst().GetFlowerOrderComplatePerDay() : 0;
    Child<Image>("Progress").SetFill(GetFraction(done));
    for (int tag = 1; tag <= kBoxCount; ++tag)
        RefreshBoxShow(tag);
}

void ObjOrderProgress::RefreshBoxShow(int boxTag) const {
    const FlowerOrderBoxState state =
        IsBoardOpen() ? FlowerOrderMgr::Inst().GetFlowerOrderBoxStateByIndexTag(boxTag) : FlowerOrderBoxState::Shut;
    const bool ready = state == FlowerOrderBoxState::Ready;
    SetShown(BoxPart(boxTag, "TextBox"), IsBoardOpen());
    SetText(BoxPart(boxTag, "TextBox"), GetBoxLabel(boxTag));
    SetShown(BoxPart(boxTag, "SkeletonLight"), ready);
    SetButtonEnabled(BoxPart(boxTag, "BtnBox"), ready);

    const std::string picture = BoxPart(boxTag, "BtnBox/TagBox");
    // A ready box still has the shut picture; only its light and clip differ. Box 1 uses
    // OrderRewardBox1_2 until it is opened, then OrderRewardBox1_3.
    SetSprite(picture,
              fmt::format("OrderRewardBox{}_{}", boxTag, state == FlowerOrderBoxState::Opened ? kOpenLook : kShutLook));
    const std::string clip = fmt::format("OrderProBox{}Anim{}", ready ? "Touch" : "Static", boxTag);
    // A clip that is already playing is left alone, so that a redraw does not start it over.
    if (auto& animator = Child<Animator>(picture); !animator.IsPlaying(clip))
        animator.Play(clip);
}

void ObjOrderProgress::OnBtnBoxClick(int boxTag) {
    // The boxes share m_pOpening: a press on one is dropped while another is about to open.
    if (m_pOpening.IsRunning())
        return;
    auto& burst = Child<Skeleton>(BoxPart(boxTag, "SkeletonBoxClick"));
    burst.Show();
    burst.Play("animation");
    m_pOpening = Delay(*this, kOpenSeconds, [this, boxTag] { OpenBox(boxTag); });
}

void ObjOrderProgress::OpenBox(int boxTag) {
    // Comes before the manager is asked, so the burst goes away even if the opening is refused.
    SetShown(BoxPart(boxTag, "SkeletonBoxClick"), false);
    if (!FlowerOrderMgr::Inst().OnFlowerOrderBoxOpenCall(boxTag))
        return;
    // Redrawn before the signal, so that listeners find the box up to date.
    RefreshBoxShow(boxTag);
    boxOpened();
}

} // namespace posy
