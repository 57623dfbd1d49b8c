#pragma once

#include "framework/app/game_scene.h"
#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

#include <vector>

namespace posy {

/// One strip of the curtain. Layout: `{ "inDelay": seconds, "outDelay": seconds }`.
class LoadEffectItem : public Widget {
public:
    void Configure(const Fields& settings) override;

    /// Each returns the seconds until the strip is still.
    float ShowMoveInAnim() { return Slide("StartTrans", "EndTrans", m_pMoveInDelayTime); }
    float ShowMoveOutAnim() { return Slide("EndTrans", "StartTrans", m_pMoveOutDelayTime); }
    /// True from the start of a slide's delay to its end.
    bool GetMoveState() const { return m_pObjSeq.IsRunning(); }

    Object& GetBgImg() const { return Child(kBgImg); }
    void SetBgSprite(std::string_view sprite) const { SetSprite(kBgImg, sprite); }

private:
    static constexpr char kBgImg[] = "Img3/Window/Img4";

    float Slide(std::string_view fromMarker, std::string_view toMarker, float delay);

    float m_pMoveInDelayTime = 0;
    float m_pMoveOutDelayTime = 0;
    Tween m_pObjSeq; ///< Of one part: the three move together.
};

/// The curtain that hides a change of scene. Its strips slide over one picture that stands still.
class CanvasLoadEffect : public Widget {
public:
    /// Covers the screen, and stays. A new run drops the callback of the one before it.
    void PlayShowAnim(Action afterShow);
    /// Uncovers the screen, and hides.
    void PlayHideAnim(Action afterHide);
    /// Takes the back key from everything, covers the screen, and goes through the loading scene to another.
    void LeaveSceneFor(GameSceneTag next);

    void OnLateUpdate() override;

private:
    void Bind() override;
    void Run(float (LoadEffectItem::*slide)(), Action afterRun);

    std::vector<Ref<LoadEffectItem>> m_pLoadEffectItemArr;
};

} // namespace posy
