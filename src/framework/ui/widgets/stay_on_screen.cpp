#include "framework/ui/widgets/stay_on_screen.h"

#include "runtime/core/fields.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"

namespace posy {

void StayOnScreen::Configure(const Fields& settings) {
    settings("margin", m_fMargin);
}

void StayOnScreen::OnLateUpdate() {
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Text* text = Obj().TryGet<Text>();
    const Rect rect = text ? Obj().WorldTransform() * text->InkRect() : Obj().WorldRect();
    const Rect home{rect.min - m_vShift, rect.max - m_vShift};
    const Vec2 intoView =
        glm::max(screen.min + m_fMargin - home.min, Vec2{0}) + glm::min(screen.max - m_fMargin - home.max, Vec2{0});
    const Vec2 reach = home.Size() / 2.f + m_fMargin;
    const Vec2 shift = glm::clamp(intoView, -reach, reach);
    Obj().SetWorldPosition(Obj().WorldPosition() + shift - m_vShift);
    m_vShift = shift;
    // It fades out over the last of its slide, so that it is gone before the edge can cut it.
    const Vec2 fade = glm::clamp((reach - glm::abs(intoView)) / m_fMargin, 0.f, 1.f);
    Obj().SetAlpha(std::min(fade.x, fade.y));
}

} // namespace posy
