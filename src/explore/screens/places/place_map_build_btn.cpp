/*
 * Switches the garden's jetty between a boat and a pill that names the level needed. It draws
 * itself once when bound, for places that are already open, and again whenever `placesOpened`
 * fires.
 */
#include "explore/screens/places/place_map_build_btn.h"

#include "explore/rules/explores_data_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

constexpr int kLevelText = 2019006;

} // namespace

void PlaceMapBuildBtn::Bind() {
    OnClick("", [this] { OnBuildBtnClick(); });
    ExploresDataMgr::Inst().placesOpened.Add(*this, [this] { RefreshShow(); });
    SetText("PillLocked/Text", Tr(kLevelText, ExploresDataMgr::Inst().GetFirstPlaceLv()));
    RefreshShow();
}

void PlaceMapBuildBtn::RefreshShow() const {
    const bool isOpen = ExploresDataMgr::Inst().IsAnyPlaceOpen();
    SetShown("ImgBoat", isOpen);
    SetShown("PillLocked", !isOpen);
}

void PlaceMapBuildBtn::OnBuildBtnClick() const {
    // The state is read afresh at the tap, so the choice does not depend on what was last drawn.
    if (ExploresDataMgr::Inst().IsAnyPlaceOpen())
        UIMgr::Inst().CurBaseScene->GoToOtherScene(GameSceneTag::ModelFindMap);
    else
        ShowLockedToast(ExploresDataMgr::Inst().GetFirstPlaceLv());
}

} // namespace posy
