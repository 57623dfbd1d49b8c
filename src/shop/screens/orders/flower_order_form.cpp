/*
 * Ties the progress, the items and the detail of the order form to the order board. An order
 * selected in the items is shown in the detail, whose submit signal leads back to Submit. SetBusy
 * guards the animations: while the form is busy, ImgStopTouch is shown and m_bCanRefreshOrder
 * keeps single order changes from redrawing anything. Whatever sets the form busy must clear it
 * again and then refresh, or the changes skipped meanwhile stay unseen.
 */
#include "shop/screens/orders/flower_order_form.h"

#include "economy/rules/reward_item_struct.h"
#include "runtime/anim/tween.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/screens/orders/obj_order_detail.h"
#include "shop/screens/orders/obj_order_items.h"
#include "shop/screens/orders/obj_order_progress.h"
#include "shop/screens/orders/order_item.h"
#include "shop/screens/orders/order_rewards.h"

namespace posy {
namespace {

constexpr char kProgress[] = "ObjContent/ObjOrderProgress";
constexpr char kItems[] = "ObjContent/ObjOrderItems";
constexpr char kDetail[] = "ObjContent/ObjOrderDetail";

constexpr float kRevealStepSeconds = 0.05f;
constexpr float kSubmitSeconds = 0.5f;
constexpr float kReplaceSeconds = 1;

} // namespace

void FlowerOrderForm::Bind() {
    m_pObjOrderProgress = Child<ObjOrderProgress>(kProgress);
    m_pObjOrderItems = Child<ObjOrderItems>(kItems);
    m_pObjOrderDetail = Child<ObjOrderDetail>(kDetail);
    m_pObjOrderProgress->boxOpened.Add(*this, [this] { OnBoxOpened(); });
    m_pObjOrderItems->selectionShown.Add(*this, [this](int slot) { m_pObjOrderDetail->ShowOrderDetail(slot); });
    m_pObjOrderDetail->submitPressed.Add(*this, [this](int slot) { Submit(slot); });
    CloseOnClick("ObjContent/BtnExit");

    FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    board.orderChanged.Add(*this, [this](int) { OnFlowerOrderTaskChangeCall(); });
    board.allOrdersReplaced.Add(*this, [this] { OnAllFlowerOrderTaskChangeCall(); });
    board.orderProgressed.Add(*this, [this](int) {
        if (IsOpen() && m_bCanRefreshOrder)
            m_pObjOrderItems->RefreshDataShow();
    });
}

void FlowerOrderForm::RefreshUIShow() {
    // Waits left from an earlier showing are dropped. One of them may have been the one to end the
    // busy state, so that is cleared by hand next.
    KillTweens(*this);
    SetBusy(false);
    RevealInStages();
    m_pObjOrderProgress->RefreshUIShow();
    m_pObjOrderItems->RefreshOnStartShow();
}

void FlowerOrderForm::RevealInStages() {
    Tween stages = Schedule(*this);
    for (const char* part : {kProgress, kItems, kDetail}) {
        SetShown(part, false);
        // The waits add up, so the parts appear after 0.05, 0.10 and 0.15 seconds. The captured
        // pointer stays valid because the names are constants of this namespace.
        stages.Wait(kRevealStepSeconds).Call([this, part] { SetShown(part, true); });
    }
}

void FlowerOrderForm::OnFlowerOrderTaskChangeCall() const {
    if (!IsOpen() || !m_bCanRefreshOrder)
        return;
    m_pObjOrderProgress->RefreshUIShow();
    m_pObjOrderItems->OnFlowerOrderTaskDataChangeCall();
}

void FlowerOrderForm::OnAllFlowerOrderTaskChangeCall() {
    SetBusy(true);
    m_pObjOrderItems->RefreshDataShow();
    m_pObjOrderItems->PlayerOrderRefreshAnim();
    m_pObjOrderDetail->ShowRefreshOrderUI();
    // Single order changes are skipped during this second, so the items are refreshed once more at
    // its end.
    Delay(*this, kReplaceSeconds, [this] {
        m_pObjOrderItems->RefreshOnStartShow();
        SetBusy(false);
    });
}

void FlowerOrderForm::OnBoxOpened() {
    // It comes back after the reward popup, also when the player closed it while the box opened.
    Close();
    FormMgr::Inst().ShowSecondForm(GetFormName());
}

void FlowerOrderForm::Submit(int taskIndex) {
    FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    // The state and the rewards are read before the submit, which can change what the slot holds.
    const bool isVideo = board.GetSlotState(taskIndex) == FlowerOrderSlotState::VideoUnlocked;
    const std::vector<RewardItemStruct> rewards = board.GetOrderRewards(taskIndex);
    // Set before the submit, so that an order change raised during that call does not redraw the
    // item its reward is about to leave from.
    SetBusy(true);
    if (!board.OnFlowerOrderTaskDoSubmit(taskIndex)) {
        // A refused submit has no animation to end the busy state, so it ends here.
        SetBusy(false);
        return;
    }
    const OrderItem& item = m_pObjOrderItems->GetOrderItemByIndex(taskIndex);
    const Action resume = WhileAlive(*this, [this] { ResumeOrderRefreshAfterSubmit(); });
    // A video order hands resume on to the gift. Any other order flies its gold and resumes after
    // 0.5 seconds.
    if (isVideo) {
        OpenOrderGift(item.GetVideoRewardTag(), rewards, resume);
    } else {
        FlyOrderGold(item.GetGoldTag());
        Delay(*this, kSubmitSeconds, resume);
    }
}

void FlowerOrderForm::ResumeOrderRefreshAfterSubmit() {
    // Has to come first, because OnFlowerOrderTaskChangeCall returns at once while the form is
    // busy.
    SetBusy(false);
    OnFlowerOrderTaskChangeCall();
}

void FlowerOrderForm::SetBusy(bool busy) {
    m_bCanRefreshOrder = !busy;
    SetShown("ImgStopTouch", busy);
}

} // namespace posy
