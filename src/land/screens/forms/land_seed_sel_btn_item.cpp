/*
 * Draws one picker slot from a flower id, looking up the item and its seedling count anew on each
 * refresh.
 */
#include "land/screens/forms/land_seed_sel_btn_item.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "land/rules/flower_seedling_mgr.h"
#include "runtime/render/image.h"

namespace posy {

void LandSeedSelBtnItem::RefreshShow(int flowerId) {
    constexpr Color kNoSeedlings{0, 0, 0, 0.6f};

    m_nShowFlowerId = flowerId;
    const ItemData* flower = ItemConfigMgr::Inst().GetItemDataById(flowerId);
    const int count = FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(flowerId);
    for (const char* part : {"ImgSeedTag", "ImgCountTag", "TextCount", "TextFlowerName"})
        SetShown(part, flower != nullptr);
    SetShown("TextMiaoTip", flower && count <= 0);
    // An empty slot has no item data to read, so it stops here, after its parts have been hidden.
    if (!flower)
        return;
    SetSprite("ImgSeedTag", ObjSprites::GetSpriteByName(flower->IconSmall));
    // A flower without seedlings keeps its slot but is darkened, and TextMiaoTip shows with it.
    Child<Image>("ImgSeedTag").SetColor(count > 0 ? Color{} : kNoSeedlings);
    SetText("TextCount", count);
    SetText("TextFlowerName", flower->GetName());
}

} // namespace posy
