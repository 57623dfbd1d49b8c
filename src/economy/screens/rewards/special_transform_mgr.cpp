/*
 * Finds the HUD object that a reward should fly to. The lookups by reward type and by prop id both
 * narrow their input down to a `SpecialTransformType`, or go straight to the portrait.
 * `GetTransformBySpecialType` then searches the top bar afresh on each call, and falls back to the
 * portrait if it finds nothing.
 */
#include "economy/screens/rewards/special_transform_mgr.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"

namespace posy {
namespace {

ItemTypeEnum KindOfItem(int itemId) {
    switch (itemId) {
    case CommonMgr::GoldItemId: return ItemTypeEnum::Gold;
    case CommonMgr::DiamondItemId: return ItemTypeEnum::Gem;
    case CommonMgr::EnergyItemId: return ItemTypeEnum::Energy;
    case CommonMgr::ExpItemId: return ItemTypeEnum::Exp;
    default: return ItemTypeEnum::NormalType;
    }
}

} // namespace

void SpecialTransformMgr::Bind() {
    UIMgr::Share(*this);
}

Object& SpecialTransformMgr::GetTransformBySpecialType(SpecialTransformType type) const {
    Object* target = nullptr;
    switch (type) {
    case SpecialTransformType::Diamond: target = FindInTopBar("BtnDiamonds"); break;
    case SpecialTransformType::Gold: target = FindInTopBar("BtnGolds"); break;
    case SpecialTransformType::Energy: target = FindInTopBar("BtnEnergy"); break;
    case SpecialTransformType::WareHouse: target = FindInTopBar("ImgWareHouseTag"); break;
    // Has no place in the top bar, so `target` stays null and the portrait is used.
    case SpecialTransformType::Laboratory: break;
    }
    return target ? *target : OnPortrait();
}

Object& SpecialTransformMgr::GetTransformByRewardType(ItemTypeEnum rewardType, int rewardItemID) const {
    // A given type wins over the id. With `None`, an id that is not one of the four known to
    // `KindOfItem` ends up at the warehouse.
    switch (rewardType == ItemTypeEnum::None ? KindOfItem(rewardItemID) : rewardType) {
    case ItemTypeEnum::Gold: return GetTransformBySpecialType(SpecialTransformType::Gold);
    case ItemTypeEnum::Gem: return GetTransformBySpecialType(SpecialTransformType::Diamond);
    case ItemTypeEnum::Energy: return GetTransformBySpecialType(SpecialTransformType::Energy);
    case ItemTypeEnum::Exp: return OnPortrait();
    default: return GetTransformBySpecialType(SpecialTransformType::WareHouse);
    }
}

Object& SpecialTransformMgr::GetTransformByPropId(int propId) const {
    switch (propId) {
    case 18001: return GetTransformBySpecialType(SpecialTransformType::Gold);
    case 18002: return GetTransformBySpecialType(SpecialTransformType::Diamond);
    case 18003: return GetTransformBySpecialType(SpecialTransformType::Energy);
    // Other positive ids are goods for the warehouse, such as 18004; 0 and negative ids go to the
    // portrait.
    default: return propId > 0 ? GetTransformBySpecialType(SpecialTransformType::WareHouse) : OnPortrait();
    }
}

Object* SpecialTransformMgr::FindInTopBar(std::string_view path) const {
    // The path begins at this object's parent, so this object must stay a sibling of `CanvasUI`.
    Object* topBar = Obj().Find("../CanvasUI/ObjMenues/ObjMenuTC");
    return topBar ? topBar->Find(path) : nullptr;
}

Object& SpecialTransformMgr::OnPortrait() const {
    // Moved on every call, so it follows the portrait if that has moved. Callers share this one
    // object: copy its position if it must outlast a later call. Without a portrait it stays where
    // it was.
    if (const Object* portrait = FindInTopBar("BtnHead"))
        Obj().SetWorldPosition(portrait->WorldPosition());
    return Obj();
}

} // namespace posy
