#pragma once

#include "framework/ui/widget.h"
#include "runtime/ui/pointer.h"

#include <array>
#include <optional>
#include <vector>

namespace posy {

/// Gives a button one of three looks as it is pressed and disabled. It neither causes nor blocks clicks.
class ButtonFeedback : public Widget, public PointerHandler {
public:
    void SetTouchEnabel(bool state);

    void OnPointerEnter(const PointerEvent&) override { ShowIfHeld(Look::Down); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { ShowIfHeld(Look::Normal); }

protected:
    enum Look { Normal, Down, Disabled };

    void Bind() override;
    virtual void Apply(Look look) = 0;
    /// The objects whose paths a setting lists.
    std::vector<Ref<Object>> ReadObjects(const Fields& settings, std::string_view key) const;

private:
    void ShowIfHeld(Look look);

    bool m_bTouchEnable = true;
    bool m_bIsTouchDown = false;
};

/// Layout: `{ "normal": 1, "down": 0.95, "disabled": 1, "also": [paths of objects that scale with it] }`.
class ButtonChangeScale : public ButtonFeedback {
public:
    void Configure(const Fields& settings) override;

private:
    void Apply(Look look) override;

    std::array<float, 3> m_factors{1, 0.95f, 1};
    std::vector<std::pair<Ref<Object>, Vec2>> m_restScales;
};

/// Layout: `{ "normal": [paths], "down": [paths], "disabled": [paths] }`, the objects that each look shows.
class ButtonChangeObj : public ButtonFeedback {
public:
    void Configure(const Fields& settings) override;

private:
    void Bind() override { Apply(Look::Normal); }
    void Apply(Look look) override;

    std::array<std::vector<Ref<Object>>, 3> m_objects;
};

/// Layout: `{ "tint": [paths], "normal": colour, "down": colour, "disabled": colour }`. With `"outline": true` the
/// colours go to the outlines of texts.
class ButtonChangeColor : public ButtonFeedback {
public:
    void Configure(const Fields& settings) override;

private:
    void Apply(Look look) override;

    std::vector<Ref<Object>> m_tinted;
    std::array<Color, 3> m_colors{Color{}, Color{}, Color{0, 0, 0, 0.3f}};
    bool m_bOutline = false;
};

struct ButtonEffectCtrl {
    /// Switches all the looks of a button at once.
    static void SetTouchEnabel(const Object& button, bool state);
};

/// Plays a sound at each click. Layout: the name of a sound, or `{ "value": name, "then": name of a second one }`.
class ButtonAudioHelp : public Widget {
public:
    void Configure(const Fields& settings) override;

private:
    void Bind() override;

    SoundType audioType = SoundType::None;
    SoundType addType = SoundType::None;
};

} // namespace posy
