/*
 * Draws a slip from the state of its slot: one of the looks NormalOrder, VideoOrder and WaitOrder
 * is shown, or the whole slip is hidden when the slot is idle. SetTaskIndex must come first,
 * because the drawing and the animation go by the stored slot. Orders are not kept here but looked
 * up on the board at each redraw.
 */
#include "shop/screens/orders/order_item.h"

#include "framework/ui/widgets/countdown_text.h"
#include "runtime/anim/tween.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "tasks/rules/story/npc_config.h"
#include "tasks/rules/task_item_class.h"

namespace posy {

using SlotState = FlowerOrderSlotState;

const NpcData* FindOrderCustomer(int taskIndex) {
    const TaskPtr order = FlowerOrderTaskMgr::Inst().GetTaskItemClass(taskIndex);
    return order ? NpcConfigMgr::Inst().GetNpcDataInListById(order->pTaskNpcId) : nullptr;
}

void OrderItem::SetTaskIndex(int taskIndex) {
    m_nTaskIndex = taskIndex;
    // The countdown holds its own copy of the slot and asks the board for the seconds left, so
    // RefreshDataShow need not set the time.
    Child<CountdownText>("WaitOrder/TextTime").Follow([taskIndex] {
        return FlowerOrderTaskMgr::Inst().GetCoolDownSecondsLeft(taskIndex);
    });
}

void OrderItem::RefreshDataShow(bool selected) const {
    const FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    const SlotState state = board.GetSlotState(m_nTaskIndex);
    const bool isVideo = state == SlotState::VideoLocked || state == SlotState::VideoUnlocked;
    Obj().SetActive(state != SlotState::Idle);
    SetShown("NormalOrder", state == SlotState::Normal);
    SetShown("VideoOrder", isVideo);
    SetShown("WaitOrder", state == SlotState::Cooling);
    SetSelected(selected);
    if (isVideo) {
        ShowVideoOrder(state == SlotState::VideoUnlocked);
    } else if (state == SlotState::Normal) {
        ShowCustomer("NormalOrder");
        // Relies on the Normal state meaning that the slot holds an order, which is read here
        // directly.
        SetText("NormalOrder/TextReward", board.GetTaskItemClass(m_nTaskIndex)->pTaskBaseReward.GetRewardCoins());
    }
}

void OrderItem::ShowCustomer(const std::string& look) const {
    const NpcData* customer = FindOrderCustomer(m_nTaskIndex);
    SetText(look + "/TextName", customer ? customer->GetName() : "");
    SetShown(look + "/CompTag", FlowerOrderTaskMgr::Inst().CanSubmit(m_nTaskIndex));
}

void OrderItem::ShowVideoOrder(bool unlocked) const {
    // Fills in the name for a locked slot as well; the loop below then hides it.
    ShowCustomer("VideoOrder");
    for (const char* part : {"VideoOrder/TextName", "VideoOrder/RewardTag"})
        SetShown(part, unlocked);
    for (const char* part : {"VideoOrder/TextVideo", "VideoOrder/RewardVideoTag"})
        SetShown(part, !unlocked);
}

void OrderItem::SetSelected(bool selected) const {
    // Sets the frame in all three looks, whichever is showing, so that none keeps an old
    // selection.
    for (const char* frame : {"NormalOrder/ImgBeSelTag", "VideoOrder/ImgBeSelTag", "WaitOrder/ImgBeSelTag"})
        SetShown(frame, selected);
}

void OrderItem::PlayerOrderRefreshAnim() const {
    SetSelected(false);
    // A pop still running would write its own scale over the 0 set next.
    KillTweens(Obj());
    Obj().SetScale(0);
    // The slips start 0.1 s apart and take 0.35 s each, swelling past full size before they
    // settle: slot 1 starts at once, slot 6 after 0.5 s and is done at 0.85 s.
    Animate(Obj())
        .Wait(0.1f * static_cast<float>(m_nTaskIndex - 1))
        .ScaleTo(1.1f, 0.15f, Ease::Linear)
        .ScaleTo(0.9f, 0.1f, Ease::Linear)
        .ScaleTo(1, 0.1f, Ease::Linear);
}

} // namespace posy
