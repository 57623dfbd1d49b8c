/*
 * Finds picture names for items, seedlings and cells by way of their config rows. Icon names pass
 * through GetSpriteByName, so an unknown row and a missing picture both end as an empty name.
 */
#include "economy/screens/obj_sprites.h"

#include "economy/rules/item_config_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "runtime/render/sprite.h"

namespace posy::ObjSprites {

std::string GetSpriteByName(std::string_view name) {
    return Sprites::Inst().Find(name) ? std::string(name) : "";
}

std::string GetIconSpriteByItemTypeAndItemId(int itemId) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    return item ? GetSpriteByName(item->IconSmall) : "";
}

std::string GetSeedlingSpriteByFlowerId(int flowerId) {
    const GeneData* flower = GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId);
    return flower ? GetSpriteByName(flower->SeedingIcon) : "";
}

std::string GetCellSpriteByItemId(int itemId) {
    constexpr int kBestCell = 5;
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    // A missing item or a quality outside 1 to 5 gets cell 5, so the result is never empty; it is
    // not checked against the pictures either.
    const bool hasOwnCell = item && item->Quality >= 1 && item->Quality <= kBestCell;
    return "UIWareHouseItemBg_" + std::to_string(hasOwnCell ? item->Quality : kBestCell);
}

} // namespace posy::ObjSprites
