#include "land/screens/forms/plot_popup.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "land/rules/land_item_mgr.h"
#include "land/screens/land_scene_buildings.h"

namespace posy {

int ParseLandId(const std::string& paraStr) {
    const std::vector<int> numbers = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    return numbers.empty() ? 0 : numbers.front();
}

void PlotPopup::Bind() {
    CloseOnClick("ImgStopTouch");
    Child("ImgStopTouch1").BringToFront();
    Child<PassMouseEvent>("ImgStopTouch").SetStopTouchObj(Child("ImgStopTouch1"));
    SetBlocking(true);
}

void PlotPopup::SetBlocking(bool blocking) const {
    SetShown("ImgStopTouch1", blocking);
    Child<PassMouseEvent>("ImgStopTouch").SetEnable(!blocking);
}

void PlotPopup::PlayOpenAnim(Action done) {
    const Vec2 plot = LandItemMgr::Inst().GetLandItem(m_nSelLandId)->GetLandObj().WorldPosition();
    const LandSceneBuildings::Pan pan = UIMgr::Shared<LandSceneBuildings>()->MoveObjToCenter(plot);
    Panel().SetScale(kFoldedScale);
    Panel().SetWorldPosition(plot);
    // It moves with the map, then grows.
    Animate(Panel()).MoveWorldTo(plot + pan.shift, pan.seconds).ScaleTo(1, 0.1f).Call(std::move(done));
}

void PlotPopup::PlayCloseAnim(Action done) {
    ShrinkPanel(kFoldedScale, std::move(done));
}

void PlotPopup::ShrinkPanel(float scale, Action done) const {
    KillTweens(Panel());
    Animate(Panel()).ScaleTo(scale, 0.3f).Call([done] { CallIfSet(done); });
}

} // namespace posy
