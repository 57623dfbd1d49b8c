#pragma once

#include "framework/ui/widget.h"

namespace posy {

struct NpcData;

/// Who placed the order of a slot; null if it is empty or names nobody.
const NpcData* FindOrderCustomer(int taskIndex);

/// The slip of one slot in the order form: an order, a video order or a countdown.
class OrderItem : public Widget {
public:
    void SetTaskIndex(int taskIndex);
    void RefreshDataShow(bool selected) const;

    /// Pins the slip up anew, after those before it.
    void PlayerOrderRefreshAnim() const;

    /// The coin of an ordinary order and the gift of a video order, from which their rewards set out.
    Object& GetGoldTag() const { return Child("NormalOrder/RewardTag"); }
    Object& GetVideoRewardTag() const { return Child("VideoOrder/RewardTag"); }

private:
    void ShowCustomer(const std::string& look) const;
    void ShowVideoOrder(bool unlocked) const;
    void SetSelected(bool selected) const;

    int m_nTaskIndex = 0;
};

} // namespace posy
