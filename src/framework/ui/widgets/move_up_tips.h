#pragma once

#include "framework/ui/widget.h"

#include <deque>
#include <optional>

namespace posy {

/// One toast. It rises, and goes back to the pool at the end of its clip.
class MoveUpTip : public Widget {
public:
    void ShowMoveUpAnim() const;

protected:
    explicit MoveUpTip(std::string_view clip) : m_sClip(clip) {}

private:
    void Bind() override;

    std::string_view m_sClip;
};

class ObjTextMoveUpTipTemplate : public MoveUpTip {
public:
    ObjTextMoveUpTipTemplate() : MoveUpTip("TextMoveUpTipShowAnim") {}
    void SetContentText(const std::string& text, std::optional<Color> color);

private:
    std::optional<Color> m_ownColor;
};

class ImgMoveUpTipTemplate : public MoveUpTip {
public:
    ImgMoveUpTipTemplate() : MoveUpTip("ImgMoveUpTipShowAnim") {}
    void SetContentSpriteAndNum(std::string_view sprite, int number) const;
};

/// The scene's toast layer. It starts the toasts in turn, half a second apart. For a plain text, see `ShowToast`.
class ObjMoveUpTips : public Widget {
public:
    /// Without a world position, a toast starts at the centre of the layer.
    void ShowTextMoveUpTip(const std::string& text, std::optional<Vec2> start = {}, std::optional<Color> color = {});
    void ShowImgMoveUpTip(std::string_view sprite, int number, std::optional<Vec2> start = {});

    void OnUpdate(float seconds) override;

private:
    void Bind() override;
    template <class Tip> Tip& Queue(std::optional<Vec2> start);

    std::deque<Ref<MoveUpTip>> m_pMoveUpTipArr;
    float m_fTimeToNextTip = 0;
};

} // namespace posy
