/*
 * Lends one lasting set of roads to the land scene. The first ObjRoadNpcBase keeps the roads
 * across scenes; ObjLandNpcRoadBase takes them under itself and shows them when it is bound, and
 * gives them back hidden when it is destroyed.
 */
#include "shop/screens/customers/road_roots.h"

#include "framework/app/ui_mgr.h"
#include "runtime/scene/stage.h"
#include "shop/screens/customers/obj_land_npc_road_content.h"

namespace posy {
namespace {

void MoveRoadsTo(Object& parent, bool shown) {
    Object& roads = UIMgr::Shared<ObjLandNpcRoadContent>()->Obj();
    roads.SetParent(parent);
    roads.SetActive(shown);
}

} // namespace

void ObjRoadNpcBase::Bind() {
    // A later scene's duplicate destroys itself here, before it can share itself or open a second
    // set of roads.
    if (UIMgr::Shared<ObjRoadNpcBase>())
        return Obj().Destroy();
    UIMgr::Share(*this);
    Obj().SetName("ObjRoadNpcBaseStatic");
    Stage::Inst().KeepAcrossScenes(Obj());
    Child<ObjLandNpcRoadContent>("ObjLandNpcRoadContent").Open();
}

void ObjLandNpcRoadBase::Bind() {
    MoveRoadsTo(Obj(), true);
}

void ObjLandNpcRoadBase::OnDestroyed() {
    // Without a shared root there is no parent to give the roads back to, so they are left alone.
    if (const auto root = UIMgr::Shared<ObjRoadNpcBase>())
        MoveRoadsTo(root->Obj(), false);
}

} // namespace posy
