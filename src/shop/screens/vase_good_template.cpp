/*
 * Turns the configured pictures of a vase and its three parts into a bouquet, either all at once
 * or by dropping flowers in. Both ways start by hiding what was there, because hiding also clears
 * the recorded flower id and the good's id. Placing a flower records its id, and when a drop ends
 * the recorded ids are looked up together to find the good they form.
 */
#include "shop/screens/vase_good_template.h"

#include "economy/screens/obj_sprites.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"

#include <fmt/format.h>

namespace posy {
namespace {

// In units per second: a fall of 150 units takes half a second.
constexpr float kDropSpeed = 300;

} // namespace

void VaseGoodTemplate::Configure(const Fields& settings) {
    settings("vase", m_sVaseName);
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag)
        settings(fmt::format("flower{}", partTag), m_flowerNames[partTag - 1]);
}

void VaseGoodTemplate::Bind() {
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag)
        m_pImgVaseFlowers[partTag - 1] = Child(m_flowerNames[partTag - 1]);
    SetVaseId(0);
}

void VaseGoodTemplate::SetVaseGoodId(int vaseGoodId) {
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId);
    // Comes before the good's id is stored, since emptying the parts sets that id to 0.
    SetVaseId(good ? good->VaseId : 0);
    m_nVaseGoodId = good ? vaseGoodId : 0;
    for (int partTag = 1; good && partTag <= kVasePartCount; ++partTag)
        PlaceFlower(partTag, good->Flowers[partTag - 1]);
}

void VaseGoodTemplate::SetVaseId(int vaseId) {
    m_nVaseId = vaseId;
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag)
        HideFlower(partTag);
    const VaseData* vase = VaseConfigMgr::Inst().GetVaseDataInListById(vaseId);
    SetShown(m_sVaseName, vase != nullptr);
    if (vase)
        SetSprite(m_sVaseName, ObjSprites::GetSpriteByName(vase->VasePic));
}

void VaseGoodTemplate::AddFlowerId(int partTag, int flowerId) {
    // Its at() throws for a part outside 1 to 3, so the plain indexing below sees valid parts
    // only.
    HideFlower(partTag);
    const VaseGoodsData* good =
        VaseGoodsConfigMgr::Inst().GetVaseGoodsDataByVaseIdAndFlowerId(m_nVaseId, partTag, flowerId);
    if (!good)
        return;

    Object& spray = PlaceFlower(partTag, good->Flowers[partTag - 1]);
    // PlaceFlower has just put the flower where it ends, so this is read before it is lifted.
    const Vec2 rest = spray.Position();
    const float dropHeight = Child("DropPos").Position().y;
    const float seconds = std::abs(dropHeight - rest.y) / kDropSpeed;
    spray.SetPosition({rest.x, dropHeight});
    spray.SetAlpha(0);
    Animate(spray).MoveTo(rest, seconds).With().FadeTo(1, partTag == 1 ? seconds / 2 : seconds).Call([this] {
        OnFlowerLanded();
    });
    PlaySound(SoundType::action_plant);
}

void VaseGoodTemplate::OnFlowerLanded() {
    // Ids are recorded when a drop starts, so a flower still in the air counts here as well.
    m_nVaseGoodId = VaseGoodsConfigMgr::Inst().GetVaseGoodIdByPartId(m_nVaseId, m_flowerIds);
    // The copy keeps the function alive if it sets another one while it runs.
    if (const Action madeOver = f_VaseGoodMakeOverCallFunc; madeOver && m_nVaseGoodId != 0)
        madeOver();
}

Object& VaseGoodTemplate::PlaceFlower(int partTag, const VaseGoodFlower& flower) {
    m_flowerIds[partTag - 1] = flower.FlowerId;
    Object& spray = *m_pImgVaseFlowers[partTag - 1];
    spray.Get<Image>().SetSprite(ObjSprites::GetSpriteByName(flower.FlowerPic));
    if (Object* layer = Obj().Find(fmt::format("ObjFlowerPos{}", flower.FlowerZorder)))
        spray.SetParent(*layer);
    else
        spray.SetSortingOrder(flower.FlowerZorder);
    spray.SetPosition(flower.FlowerPosition);
    spray.SetRotation(flower.FlowerRotation);
    spray.SetAlpha(1);
    spray.Show();
    return spray;
}

void VaseGoodTemplate::HideFlower(int partTag) {
    Object& spray = *m_pImgVaseFlowers.at(partTag - 1);
    KillTweens(spray);
    spray.Hide();
    m_flowerIds[partTag - 1] = 0;
    m_nVaseGoodId = 0;
}

} // namespace posy
