/*
 * Shared behaviour of the forms over a plot: opening pans the map and panel together, then grows
 * the panel; closing shrinks it. Touches are blocked during the opening, and afterwards a tap
 * beside the panel is passed on to what lies below.
 */
#include "land/screens/forms/plot_popup.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/clearance.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "hud/menus/obj_menues.h"
#include "land/rules/land_item_mgr.h"
#include "land/screens/land_scene_buildings.h"

namespace posy {
namespace {

/// What the panel leaves between itself and a part of the HUD beside it, or around one under it.
constexpr float kHudMargin = 8;

} // namespace

int ParseLandId(const std::string& paraStr) {
    // "7_2" gives 7.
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
    // The blocker and the pass-through are opposites, so they are switched together.
    Child<PassMouseEvent>("ImgStopTouch").SetEnable(!blocking);
}

void PlotPopup::PlayOpenAnim(Action done) {
    const Vec2 plot = LandItemMgr::Inst().GetLandItem(m_nSelLandId)->GetLandObj().WorldPosition();
    const Vec2 toCenter = UIMgr::Shared<LandSceneBuildings>()->ShiftToCenter(plot);
    // It moves with the map, then grows.
    PanClearOfTheHud(plot, toCenter).ScaleTo(1, 0.1f).Call(std::move(done));
}

Tween PlotPopup::PanClearOfTheHud(Vec2 plot, Vec2 shift) const {
    auto& map = *UIMgr::Shared<LandSceneBuildings>();
    const auto hud = UIMgr::Shared<ObjMenues>();
    // The panel is measured at full size where it will end up, then folded back over the plot
    // before anything is animated.
    Panel().SetScale(1);
    Panel().SetWorldPosition(plot + shift);
    const Rect panel = DrawnBounds(Panel());
    const Rect screen = Obj().WorldRect();
    const Rect reach = map.Reach();
    // The rise is bounded by the screen and by the map's reach. If the screen starts at -500 and
    // the panel at -300, the panel may sink by 200 at most.
    const float lowest = std::max(screen.min.y - panel.min.y, reach.min.y - shift.y);
    const float highest = std::min(screen.max.y - panel.max.y, reach.max.y - shift.y);
    const float rise = hud ? ClearingRise(panel, DrawnRects(hud->Obj()), kHudMargin, lowest, highest) : 0;
    const LandSceneBuildings::Pan pan = map.MoveBy({shift.x, shift.y + rise});
    Panel().SetScale(kFoldedScale);
    Panel().SetWorldPosition(plot);
    Tween follow = Animate(Panel());
    // Follows the shift and time that the map returned rather than those asked for, so both move
    // as one.
    follow.MoveWorldTo(plot + pan.shift, pan.seconds);
    return follow;
}

void PlotPopup::PlayCloseAnim(Action done) {
    ShrinkPanel(kFoldedScale, std::move(done));
}

void PlotPopup::ShrinkPanel(float scale, Action done) const {
    // Stops an opening still under way, which would otherwise animate the same scale.
    KillTweens(Panel());
    Animate(Panel()).ScaleTo(scale, 0.3f).Call([done] { CallIfSet(done); });
}

} // namespace posy
