#pragma once

#include "framework/ui/widget.h"

#include <optional>

namespace posy {

/// One icon that flies in a curve with a trail behind it, bursts, and goes back to the pool.
class MoveEffectItemTemplate : public Widget {
public:
    void MoveToPos(std::string_view sprite, Vec2 startPos, Vec2 moveToPos, Color color);

private:
    void AfterMoveCall();
};

/// The layer on which single icons fly. It grants nothing. Reach it with `UIMgr::Shared`.
class RewardItemMoveEffect : public Widget {
public:
    /// Between two world positions, with trail and burst in `color`.
    void ShowMoveEffect(std::string_view sprite, Vec2 startPos, Vec2 moveToPos, Color color) const;
    /// Flies an item's icon from a world position to the player's portrait, by default in the colour of its kind.
    void FlyItemToPortrait(int itemId, Vec2 startPos, std::optional<Color> color = {}) const;

private:
    void Bind() override;
};

} // namespace posy
