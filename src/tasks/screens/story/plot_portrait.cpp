/*
 * Slides one side's character in and out of the story form and tints it by whether it speaks. The
 * methods share m_nNpcId: above 0 the side is taken, and Enter refuses until MakeWayFor or Clear
 * has put it back to 0.
 */
#include "tasks/screens/story/plot_portrait.h"

#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "tasks/rules/story/npc_config.h"

namespace posy {
namespace {

constexpr Color kNpcSpeakColor{};
constexpr Color kNpcStaticColor = Color::Rgb(0xd2ccda);
constexpr float kSlideDistance = 100;

} // namespace

// The resting place moved 100 outward: x = -300 gives -400, and 300 gives 400.
Vec2 PlotPortrait::WingPosition() const {
    return m_pNpcResPos + Vec2{m_pNpcResPos.x < 0 ? -kSlideDistance : kSlideDistance, 0};
}

void PlotPortrait::Clear() {
    KillTweens(Obj());
    m_nNpcId = 0;
    m_pNamePlate->Hide();
    Hide();
}

bool PlotPortrait::MakeWayFor(PlotRole next) {
    if (m_nNpcId <= 0 || m_nNpcId == next.npcId)
        return false;
    // Freed before the slide ends, so the side already counts as empty while the old picture still
    // fades.
    m_nNpcId = 0;
    m_pNamePlate->Hide();
    KillTweens(Obj());
    Animate(Obj()).FadeTo(0, kSlideSeconds).With().MoveTo(WingPosition(), kSlideSeconds).Call([this] { Hide(); });
    PlaySound(SoundType::buy);
    return true;
}

bool PlotPortrait::Enter(PlotRole role, float seconds) {
    const NpcData* npc = NpcConfigMgr::Inst().GetNpcDataInListById(role.npcId);
    if (!npc || m_nNpcId > 0)
        return false;
    m_nNpcId = role.npcId;
    m_pNamePlate->Child<Text>("TextNpcName").Set(npc->GetName());
    // Everyone enters in the listener's tint; a later call with `speaks` set lights them up.
    Perform(role, false);
    KillTweens(Obj());
    Obj().SetPosition(WingPosition());
    Obj().SetAlpha(0);
    Show();
    // The name plate stays hidden until the character has arrived.
    Animate(Obj()).FadeTo(1, seconds).With().MoveTo(m_pNpcResPos, seconds).Call([this] { m_pNamePlate->Show(); });
    PlaySound(SoundType::buy);
    return true;
}

void PlotPortrait::Perform(PlotRole role, bool speaks) {
    const NpcData* npc = NpcConfigMgr::Inst().GetNpcDataInListById(role.npcId);
    if (!npc)
        return;
    SetSprite("", npc->GetNpcPlotSpriteByEmoTag(role.emoTag));
    for (const Object* part : {&Obj(), m_pNamePlate.Get(), &m_pNamePlate->Child("TextNpcName")})
        part->GetGraphic()->SetColor(speaks ? kNpcSpeakColor : kNpcStaticColor);
}

} // namespace posy
