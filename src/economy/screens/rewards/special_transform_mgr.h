#pragma once

#include "economy/rules/item_type.h"
#include "framework/ui/widget.h"

namespace posy {

enum class SpecialTransformType { Diamond, Gold, Energy, WareHouse, Laboratory };

/// Knows where on the HUD each kind of reward flies to. What has no place of its own, like experience, flies to
/// this object, which then lies on the player's portrait.
class SpecialTransformMgr : public Widget {
public:
    Object& GetTransformBySpecialType(SpecialTransformType type) const;
    /// With no `rewardType`, the item id decides.
    Object& GetTransformByRewardType(ItemTypeEnum rewardType, int rewardItemID = 0) const;
    /// By the ids that currencies have as props.
    Object& GetTransformByPropId(int propId) const;
    /// The world position of the portrait.
    Vec2 PlayerHeadPostion() const { return OnPortrait().WorldPosition(); }

private:
    void Bind() override;
    Object* FindInTopBar(std::string_view path) const;
    Object& OnPortrait() const;
};

} // namespace posy
