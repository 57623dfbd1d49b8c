#pragma once

#include "framework/ui/widget.h"
#include "tasks/screens/guide/sprog_guide_hand.h"

#include <optional>

namespace posy {

/// The plant-guide mode of `UIMgr` while the planting lesson shows how to drag its seed.
inline constexpr int kSeedDragGuideMode = 2;

/// All that the guide puts on the screen: blockers, talk, hand and hole. It knows nothing of chains.
///
/// Whatever a step waits for is owned by `Phase()`, and so cannot outlive that step and end another.
class GuideOverlay : public Widget {
public:
    /// What a tap beside the target brings up.
    struct Hint {
        std::string text;
        int posTag = 0;
    };

    /// Takes away all but the blockers, and begins a new phase.
    void Clear();
    /// Clears, and either keeps every tap away or lets all through.
    void Reset(bool blocks);
    /// Takes away the pointer and lowers the target, within the same phase.
    void StopPointing();
    const Tracked& Phase() const { return *m_phase; }
    /// Whether it keeps every tap away but from what it points at.
    bool Blocks() const;

    /// Brings a point of the map to the centre of the screen.
    void PanTo(Vec2 position, Action after) const;
    /// Calls `ready` once the target is on the screen and no form is moving, or `failed` if it does not turn up.
    void Await(Ref<Object> target, const Action& ready, const Action& failed, int tries = 0) const;
    /// Calls `lost` once if the target leaves the screen during this phase.
    void Watch(Object& target, Action lost) const;
    /// Calls `lost` once if the target is deactivated during this phase.
    void WatchActive(Object& target, Action lost) const;
    void OnTap(Object& target, Action tapped) const;

    void Talk(std::string text, int posTag);
    void ShowPassButton() const { SetShown("BtnPassGuide", true); }
    /// Raises the target above the blockers and points at it.
    void Focus(Object& target, Hint hint);
    /// Raises the target, and shows how to drag from it. A tap beside it opens no hole.
    void ShowDrag(Object& target, Vec2 over, Vec2 end);
    /// Only points, with a hand that is drawn as a part of `view`.
    void PointAt(Object& view, const Object& target) const;

    void OnDestroyed() override;

    /// The player has tapped the pass button.
    Signal<> passed;

private:
    void Bind() override;
    void Lift(Object& target);
    void AllowTapsIn(float seconds) const;
    void OnBtnShowHoleClick();
    SprogGuideHandTouchAnim& Hand() const { return Child<SprogGuideHandTouchAnim>("ObjHandTouchAnim"); }

    std::optional<Tracked> m_phase{std::in_place};
    Ref<Object> m_pGuideTrans;
    Hint m_hint;
};

} // namespace posy
