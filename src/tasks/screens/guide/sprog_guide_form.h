#pragma once

#include "framework/ui/form_mgr.h"
#include "framework/ui/widget.h"

#include <optional>

namespace posy {

class GuideOverlay;
struct SprogGuideData;

/// Plays one step of the newbie guide at a time. A step that cannot be played gives its chain up: the screen is
/// never blocked without something to tap.
class SprogGuideForm : public Widget, public IDSprogGuideForm {
public:
    void ShowForm(int guideId) override;
    void HideForm() override;
    void StopCurSprogGuide() override;
    bool HoldsScreen() const override;
    /// 0 between steps.
    int ShownStepId() const;

private:
    void Bind() override;
    void ShowWeakStep();
    void ShowStrongStep();
    void ShowTalk();
    void AwaitTarget();
    void Focus(Object& target);
    void StartAutoEnd();
    void OverToNextStep();
    /// Reports the step as over, and asks for the next one after a pause, or at once without one.
    void EndStep(std::optional<float> pause);
    void GiveUp();
    Object* FindView() const;
    Object* FindTarget() const;

    Ref<GuideOverlay> m_pOverlay;
    const SprogGuideData* m_pSprogGuideData = nullptr; ///< Null between steps.
};

} // namespace posy
