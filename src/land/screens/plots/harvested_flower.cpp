/*
 * Runs a harvested flower through its flight and makes it ready for the next. FlyToWareHouse fills
 * it and, after the delay, plays a clip whose event leads to TakeOff. TakeOff moves it from the
 * plot to the menu and flies it to the tag; on landing the menu is told and the flower returns.
 * ResetGetFlowerPos runs at both ends, which is why a flight can be started over midway.
 */
#include "land/screens/plots/harvested_flower.h"

#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "hud/menus/obj_menues.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr int kOrderOnMap = 5010;
constexpr float kFlightSpeed = 1000;
constexpr float kTagDelay = 0.3f;

} // namespace

void HarvestedFlower::Bind() {
    // Taken while the plot is still the parent; during a flight, Parent() would give the menu's
    // object.
    m_pPlot = Obj().Parent();
    m_vGetFlowerBasePos = Obj().Position();
    Child<Animator>("").OnEvent(*this, "OnHavestAnimShowOverCall",
                                [this] { Delay(Obj(), 0.1f, [this] { TakeOff(); }); });
}

void HarvestedFlower::FlyToWareHouse(int flowerId, int count, float delay) {
    ResetGetFlowerPos();
    SetSprite("ObjContent/ImgGetFlower", ObjSprites::GetIconSpriteByItemTypeAndItemId(flowerId));
    SetText("ObjContent/ImgGetFlower/TextFlowerCount", "+" + std::to_string(count));
    // At scale 0 the flower can be shown at once and yet stay unseen until the clip plays.
    Child("ObjContent").SetScale(0);
    Show();
    Delay(Obj(), delay, [this] { Child<Animator>("").Play("LandHarvest"); });
}

void HarvestedFlower::TakeOff() {
    ObjMenuTC& menu = UIMgr::Shared<ObjMenues>()->GetObjMenuTC();
    const Object& tag = menu.GetImgWareHouseTag();
    // Under the tag's own parent, the two local positions below can be compared. Keep::World stops
    // the flower from jumping as it changes parent.
    Obj().SetParent(*tag.Parent(), Keep::World);
    Obj().SetSortingOrder(std::nullopt); // Or it would fly over the forms.
    menu.SetImgWareHouseTagShowDelayTime(kTagDelay);

    // The speed is constant on average: 500 units take 0.5 s.
    const float seconds = glm::distance(Obj().Position(), tag.Position()) / kFlightSpeed;
    Tween flight = Animate(Obj()).MoveTo(tag.Position(), seconds, Ease::InExpo);
    flight.With().On(Child("ObjContent")).MoveYTo(0, seconds, Ease::InExpo);
    flight.Call([this, &menu] {
        menu.GetFlowerMoveToWareHouse();
        ResetGetFlowerPos();
    });
}

void HarvestedFlower::ResetGetFlowerPos() {
    KillTweens(Obj());
    Hide();
    Obj().SetParent(*m_pPlot);
    Obj().SetPosition(m_vGetFlowerBasePos);
    Obj().SetScale(1);
    Obj().SetSortingOrder(kOrderOnMap);
}

} // namespace posy
