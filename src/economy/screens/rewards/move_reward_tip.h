#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// What one drop-and-fly effect shows: a big icon drops and bursts into small ones, which fly off one by one.
struct MoveRewardTipActStruct {
    Vec2 ActPos{0};          ///< In the world.
    Ref<Object> ShakeObj{};  ///< Bounces at each arrival, and is shown for them if it was hidden. Optional.
    Ref<Object> MoveToObj{}; ///< Where the small icons fly to.
    int SamllItemCount = 10; ///< From 1 to 10.
    std::string ShowSprite{};
    float ImgScale = 1;     ///< Multiplies the next three.
    float ShowScale = 0.4f; ///< The big icon as it appears.
    float DropScale = 0.5f; ///< The big icon as it lands.
    float ItemScale = 0.6f; ///< The small icons.
    float DropTime = 0.1f;
    float MoveTime = 0.2f;
    bool IsUseDropSpeed = false; ///< The drop then takes as long as its path needs, whatever `DropTime` says.
    float DropSpeed = 1;         ///< World units a second, as is `MoveSpeed`.
    bool IsUseMoveSpeed = false; ///< The same for the flights and `MoveTime`.
    float MoveSpeed = 1;
};

/// The big icon of a drop-and-fly effect.
class ObjMoveRewardShowItemTemplate : public Widget {
public:
    void SetRewardSprite(std::string_view sprite) const { SetSprite("ImgRewardTag", sprite); }
    /// Swells into place.
    void PlayShowAnim(Action afterFunc) const;
    /// Springs up from nothing, with a wobble.
    void PlayShowAnim1(Action afterFunc) const;
    /// Stands at rest at once. A show that this cuts short never reports.
    void PlayStatic() const;
};

/// Plays one drop-and-fly effect and goes back to the pool.
class ObjMoveRewardTipItemTemplate : public Widget {
public:
    void ShowMoveRewardAct(const MoveRewardTipActStruct& act, Action onArrival);

private:
    void DeriveTimesFromSpeeds();
    void Drop();
    void Scatter();
    void StartFlights();
    void OnArrival(int index);
    Object& SmallIcon(int index) const;

    MoveRewardTipActStruct m_act;
    Action f_AfterSmallItemMoveToFunc;
    Vec2 m_pMoveToPos{0};
};

} // namespace posy
