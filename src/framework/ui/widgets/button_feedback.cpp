/*
 * Turns pointer events and the enabled state of a button into looks, and clicks into sounds.
 * `ButtonFeedback` decides which look is due and its subclasses apply it to scales, shown objects
 * or colours, from settings read in `Configure`. `ButtonEffectCtrl` passes a change of the enabled
 * state to each feedback on the button.
 */
#include "framework/ui/widgets/button_feedback.h"

#include "framework/audio/sound_config.h"
#include "runtime/anim/tween.h"
#include "runtime/render/text.h"
#include "runtime/ui/button.h"

namespace posy {
namespace {

SoundType ReadSound(const Fields& settings, std::string_view key) {
    const auto name = settings.Get<std::string>(key);
    // An empty name means silence, while an unknown one is reported against its key.
    const std::optional<SoundType> type = name.empty() ? SoundType::None : SoundConfigMgr::Inst().FindSoundType(name);
    if (!type)
        settings.Fail(key, "names no sound");
    return *type;
}

} // namespace

void ButtonFeedback::Bind() {
    SetTouchEnabel(Child<Button>("").IsInteractable());
}

void ButtonFeedback::SetTouchEnabel(bool state) {
    // Binding first keeps a later `Bind` from overwriting `state` with the button's own. When
    // `Bind` itself is the caller, this returns at once.
    InitUI();
    m_bTouchEnable = state;
    Apply(state ? Look::Normal : Look::Disabled);
}

void ButtonFeedback::OnPointerDown(const PointerEvent&) {
    // A press that begins while disabled does not count as held.
    m_bIsTouchDown = m_bIsTouchDown || m_bTouchEnable;
    ShowIfHeld(Look::Down);
}

void ButtonFeedback::OnPointerUp(const PointerEvent&) {
    // Must come before the flag is cleared, or the look would stay Down.
    ShowIfHeld(Look::Normal);
    m_bIsTouchDown = false;
}

void ButtonFeedback::ShowIfHeld(Look look) {
    // Leaving the button keeps the hold, so coming back shows Down again. Once disabled, a release
    // does not bring back the Normal look.
    if (m_bTouchEnable && m_bIsTouchDown)
        Apply(look);
}

std::vector<Ref<Object>> ButtonFeedback::ReadObjects(const Fields& settings, std::string_view key) const {
    std::vector<Ref<Object>> objects;
    for (const std::string& path : settings.Get<std::vector<std::string>>(key))
        objects.emplace_back(Child(path));
    return objects;
}

void ButtonChangeScale::Configure(const Fields& settings) {
    settings("normal", m_factors[Normal])("down", m_factors[Down])("disabled", m_factors[Disabled]);
    // Scales are kept as they stand in the layout, and each look multiplies these. With 2 at rest
    // and a factor of 0.95, Down is 1.9 however often it is applied.
    m_restScales.emplace_back(Obj(), Obj().Scale());
    for (const Ref<Object>& object : ReadObjects(settings, "also"))
        m_restScales.emplace_back(object, object->Scale());
}

void ButtonChangeScale::Apply(Look look) {
    for (const auto& [object, scale] : m_restScales)
        object->SetScale(scale * m_factors[look]);
}

void ButtonChangeObj::Configure(const Fields& settings) {
    m_objects = {ReadObjects(settings, "normal"), ReadObjects(settings, "down"), ReadObjects(settings, "disabled")};
}

void ButtonChangeObj::Apply(Look look) {
    for (const auto& objects : m_objects) {
        // Goes through the lists of all three looks, so objects of the other looks are hidden. One
        // listed under both "normal" and "down" stays shown during a press.
        for (const Ref<Object>& object : objects)
            object->SetActive(std::ranges::count(m_objects[look], object) > 0);
    }
}

void ButtonChangeColor::Configure(const Fields& settings) {
    settings("normal", m_colors[Normal])("down", m_colors[Down])("disabled", m_colors[Disabled])("outline", m_bOutline);
    m_tinted = ReadObjects(settings, "tint");
}

void ButtonChangeColor::Apply(Look look) {
    for (const Ref<Object>& object : m_tinted) {
        if (m_bOutline)
            object->Get<Text>().SetOutline(m_colors[look]);
        else
            object->Get<Graphic>().SetColor(m_colors[look]);
    }
}

void ButtonEffectCtrl::SetTouchEnabel(const Object& button, bool state) {
    for (const auto& component : button.Components()) {
        if (auto* feedback = dynamic_cast<ButtonFeedback*>(component.get()))
            feedback->SetTouchEnabel(state);
    }
}

void ButtonAudioHelp::Configure(const Fields& settings) {
    audioType = ReadSound(settings, "value");
    addType = ReadSound(settings, "then");
}

void ButtonAudioHelp::Bind() {
    // Without a first sound no click is hooked, so "then" alone plays nothing.
    if (audioType == SoundType::None)
        return;
    OnClick("", [this] {
        PlaySound(audioType);
        if (addType != SoundType::None)
            Delay(*this, 0.25f, [this] { PlaySound(addType); });
    });
}

} // namespace posy
