/*
 * Moves the strips of the curtain in or out and calls back when the slowest is still. Each strip
 * carries its own copy of the background, which is put back to one fixed place every frame, so the
 * strips look like windows sliding over a still picture.
 */
#include "framework/app/canvas_load_effect.h"

#include "framework/app/ui_mgr.h"
#include "runtime/core/fields.h"

#include <fmt/core.h>

namespace posy {
namespace {

constexpr int kStripCount = 6;
constexpr float kSlideSeconds = 1;

} // namespace

void LoadEffectItem::Configure(const Fields& settings) {
    settings("inDelay", m_pMoveInDelayTime)("outDelay", m_pMoveOutDelayTime);
}

float LoadEffectItem::Slide(std::string_view fromMarker, std::string_view toMarker, float delay) {
    for (const char* name : {"Img1", "Img2", "Img3"}) {
        Object& part = Child(name);
        KillTweens(part);
        // Set before the delay, so a strip waits at its starting marker and not where a slide cut
        // short left it.
        part.SetPosition(Child(fromMarker).Position());
        m_pObjSeq = Animate(part).Wait(delay).MoveTo(Child(toMarker).Position(), kSlideSeconds);
    }
    return delay + kSlideSeconds;
}

void CanvasLoadEffect::Bind() {
    for (int number = 1; number <= kStripCount; ++number)
        m_pLoadEffectItemArr.emplace_back(Child<LoadEffectItem>(fmt::format("ObjContent/LoadItem{}", number)));
    UIMgr::Share(*this);
    Hide();
}

void CanvasLoadEffect::PlayShowAnim(Action afterShow) {
    Run(&LoadEffectItem::ShowMoveInAnim, std::move(afterShow));
}

void CanvasLoadEffect::PlayHideAnim(Action afterHide) {
    Run(&LoadEffectItem::ShowMoveOutAnim, [this, afterHide] {
        // Hides first, so that a callback which starts a new run is not hidden by this one.
        Hide();
        CallIfSet(afterHide);
    });
}

void CanvasLoadEffect::LeaveSceneFor(GameSceneTag next) {
    // While this is set, UIMgr names no form as the front one, so none can take the back key.
    UIMgr::Inst().IsDoUIShowOrHide = true;
    UIMgr::Inst().ClearShowUINames();
    PlayShowAnim([next] { UIMgr::Inst().LoadToNextScene(UIMgr::Inst().CurSceneTag, next); });
}

void CanvasLoadEffect::Run(float (LoadEffectItem::*slide)(), Action afterRun) {
    float seconds = 0;
    for (const Ref<LoadEffectItem>& strip : m_pLoadEffectItemArr)
        seconds = std::max(seconds, (*strip.*slide)());
    KillTweens(*this);
    Delay(*this, seconds, std::move(afterRun));
    Show();
    // Places the pictures at once, or the first frame could show them displaced with their strips.
    OnLateUpdate();
}

void CanvasLoadEffect::OnLateUpdate() {
    const Vec2 still = Child("ObjContent/ObjBgPos").WorldPosition();
    for (const Ref<LoadEffectItem>& strip : m_pLoadEffectItemArr)
        strip->GetBgImg().SetWorldPosition(still);
}

} // namespace posy
