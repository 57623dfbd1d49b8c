#pragma once

#include <string>
#include <string_view>

/// The names of the pictures that stand for things. A lookup that finds nothing gives "", which shows nothing.
namespace posy::ObjSprites {

/// `name` if there is such a picture. Every catalogue is this one lookup, since picture names are unique.
std::string GetSpriteByName(std::string_view name);
std::string GetIconSpriteByItemTypeAndItemId(int itemId);
std::string GetSeedlingSpriteByFlowerId(int flowerId);
/// The cell behind an item's icon, tinted by its quality.
std::string GetCellSpriteByItemId(int itemId);

} // namespace posy::ObjSprites
