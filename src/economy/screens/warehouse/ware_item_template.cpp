/*
 * Draws an item of the warehouse in two forms, as a cell of the list and as the panel of details.
 * Both look up the item's config row and share ShowItem for the picture. A cell is filled by
 * SetItem, then told by OnItemSelCall whether it is selected, and passes clicks to the callback it
 * was last given.
 */
#include "economy/screens/warehouse/ware_item_template.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "shop/screens/vase_good_template.h"

namespace posy {
namespace {

/// A bouquet is drawn flower by flower; anything else has an icon.
void ShowItem(const ItemData& item, Image& icon, VaseGoodTemplate& bouquet) {
    const bool isBouquet = item.Type == ItemTypeEnum::VaseGoodType;
    // Both pictures are switched each time, because a reused cell may have shown the other kind
    // before.
    icon.SetActive(!isBouquet);
    bouquet.SetActive(isBouquet);
    if (isBouquet)
        bouquet.SetVaseGoodId(item.ID);
    else
        icon.SetSprite(ObjSprites::GetSpriteByName(item.IconSmall));
}

} // namespace

void WareItemTemplate::Bind() {
    // The callback is looked up at the click, so SetItem can replace it without binding again.
    OnClick("", [this] { CallIfSet(f_ClickItemCallFunc); });
}

void WareItemTemplate::SetItem(const WareItemStruct& item, Action onClick) {
    SetSprite("ImgBg", ObjSprites::GetCellSpriteByItemId(item.ItemId));
    ShowItem(*ItemConfigMgr::Inst().GetItemDataById(item.ItemId), Child<Image>("ItemShowObj/ImgItemTag"),
             Child<VaseGoodTemplate>("ItemShowObj/VaseGoodShow"));
    SetText("PropCount", item.ItemHaveNum);
    f_ClickItemCallFunc = std::move(onClick);
}

void WareItemTemplate::OnItemSelCall(bool isSel) const {
    SetShown("ImgSelectKuang", isSel);
    Object& picture = Child("ItemShowObj");
    // A pop cut short could leave the picture at 0.8 of its size, so each call starts again from
    // 1. The pop itself takes 0.36 seconds and ends at 1.
    KillTweens(picture);
    picture.SetScale(1);
    if (isSel)
        Animate(picture).ScaleTo(0.8f, 0.12f).ScaleTo(1.1f, 0.1f).ScaleTo(0.9f, 0.08f).ScaleTo(1, 0.06f);
}

void WareHouseSeelItemInfo::SetSelItemId(int itemId) const {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    // This has to come before ShowItem, which hides one of the two pictures again; the other way
    // round, both would show.
    for (const char* path : {"ImgItemIcon", "VaseGoodTemplate", "TextItemName", "TextItemInfo", "ImgQuality"})
        SetShown(path, item != nullptr);
    if (!item)
        return;
    ShowItem(*item, Child<Image>("ImgItemIcon"), Child<VaseGoodTemplate>("VaseGoodTemplate"));
    SetText("TextItemName", item->GetName());
    SetText("TextItemInfo", item->GetDes());
    SetSprite("ImgQuality", ObjSprites::GetSpriteByName("ItemQualityTag_" + std::to_string(item->Quality)));
}

} // namespace posy
