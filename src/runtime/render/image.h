#pragma once

#include "runtime/scene/graphic.h"

#include <string>
#include <string_view>

namespace posy {

struct Sprite;

/// Draws a picture. On an object without a size it has its own size and stands on its anchor; otherwise it fills
/// the object's rectangle as its `Fit` says.
///
/// Layout: `"image": "tree"`, or `{ "value": name or [en, zh], "color", "fit", "fill", "fillFrom", "grey" }`.
class Image : public Graphic {
public:
    enum class Fit {
        Auto,    ///< 9-slice if the picture has insets, else as large as fits whole.
        Stretch, ///< "stretch"
        Cover,   ///< "cover": as small as covers the rectangle, cropped to it.
        Tile,    ///< "tile"
        Solid,   ///< "solid": no picture, only the colour.
    };

    void Configure(const Fields& settings) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

    /// "" shows nothing. A name that no picture has is an `AssetError`.
    void SetSprite(std::string_view name);
    std::string SpriteName() const;
    /// How much of it shows, from 0 to 1, starting at the side "fillFrom" ("left" by default, or "bottom").
    void SetFill(float fill);
    float Fill() const { return m_fill; }
    void SetGrey(bool grey) { m_grey = grey; }
    bool IsGrey() const { return m_grey; }

private:
    const Sprite* m_sprite = nullptr;
    Fit m_fit = Fit::Auto;
    float m_fill = 1;
    int m_fillAxis = 0;
    bool m_grey = false;
};

} // namespace posy
