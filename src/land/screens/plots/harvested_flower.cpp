#include "land/screens/plots/harvested_flower.h"

#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/tween.h"

namespace posy {

void HarvestedFlower::Bind() {
    m_pPlot = Obj().Parent();
    m_vGetFlowerBasePos = Obj().Position();
    Child<Animator>("").OnEvent(*this, "OnHavestAnimShowOverCall",
                                [this] { Delay(Obj(), 0.1f, [this] { TakeOff(); }); });
}

void HarvestedFlower::FlyToWareHouse(int flowerId, int count, float delay) {
    ResetGetFlowerPos();
    SetSprite("ObjContent/ImgGetFlower", ObjSprites::GetIconSpriteByItemTypeAndItemId(flowerId));
    SetText("ObjContent/ImgGetFlower/TextFlowerCount", "+" + std::to_string(count));
    Delay(Obj(), delay, [this] {
        Show();
        Child<Animator>("").Play("LandHarvest");
    });
}

void HarvestedFlower::TakeOff() {
    ResetGetFlowerPos();
}

void HarvestedFlower::ResetGetFlowerPos() {
    KillTweens(Obj());
    Hide();
    Obj().SetParent(*m_pPlot);
    Obj().SetPosition(m_vGetFlowerBasePos);
    Obj().SetScale(1);
}

} // namespace posy
