/*
 * Opens a form when a building is tapped, and moves the map's content under the screen. Pans and
 * edge scrolling both pass through LimitShift, which clamps a shift to what Reach finds from the
 * present corners of map and screen. The running pan is held in m_pPan; a drag, a new pan or an
 * edge scroll kills it, so that one mover at a time has the map.
 */
#include "land/screens/land_scene_buildings.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/ui/scroll_view.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <optional>

namespace posy {
namespace {

constexpr float kPanSpeed = 20 * kUnitsPerWorldUnit;
constexpr float kMaxPanSeconds = 1;
constexpr float kEdgeScrollSpeed = 5 * kUnitsPerWorldUnit;
constexpr float kEdgeBand = 0.8f * kUnitsPerWorldUnit;

// The button is a path below ObjBuilds. A door without a gate opens on any tap; with one,
// CheckOpenedOrToast decides first.
struct Door {
    const char* button;
    std::optional<SystemTypeEnum> gate;
    const char* form;
    const char* parameter;
};

// The flower shop and the kennel answer their taps themselves.
constexpr Door kDoors[] = {
    {"ObjBuildOrder/BtnBuildOrder", SystemTypeEnum::FlowerOrder, FormNames::FormName_FlowerOrderForm, ""},
    {"ObjBuildLaboratory/BtnBuildLaboratory", SystemTypeEnum::Laboratory, FormNames::FormName_GeneLabForm, "0"},
    {"ObjBuildWareHouse/BtnBuildWareHouse", std::nullopt, FormNames::FormName_WareHouseForm, ""},
    {"ObjBuildProfile/BtnBuildProfile", std::nullopt, FormNames::FormName_AvatorForm, ""},
    {"ObjBuildGreenHouse/BtnBuildGreenHouse", SystemTypeEnum::Cultivate, FormNames::FormName_CultivateForm, "0"},
    {"ObjBuildBusStop/BtnBuildBusStop", SystemTypeEnum::MarketOrder, FormNames::FormName_MarketOrderForm, ""},
    {"ObjTreviFountain/BtnTreviFountain", SystemTypeEnum::WanliWell, FormNames::FormName_TreviFountainForm, "1"},
};

/// Where one of the screen's anchors is: its centre, or its top right or bottom left corner.
Vec2 ScreenPoint(const std::string& anchor) {
    return UIMgr::Inst().CurShowSceneObj->Child("CanvasUI/" + anchor).WorldPosition();
}

} // namespace

void LandSceneBuildings::Bind() {
    UIMgr::Share(*this);
    for (const Door& door : kDoors) {
        // The captured reference stays valid after the loop, because kDoors has static storage.
        OnClick(std::string("ObjBuilds/") + door.button, [&door] {
            if (!door.gate || SystemOpenMgr::Inst().CheckOpenedOrToast(*door.gate))
                FormMgr::Inst().ShowSecondForm(door.form, door.parameter);
        });
    }
    // Without this the tween would go on pulling the map against the finger.
    Obj().FindAbove<ScrollView>()->dragBegan.Add(*this, [this] { m_pPan.Kill(); });
}

Object* LandSceneBuildings::GetBuildOf(SystemTypeEnum feature) const {
    switch (feature) {
    case SystemTypeEnum::FlowerOrder: return &Child("ObjBuilds/ObjBuildOrder");
    case SystemTypeEnum::MarketOrder: return &Child("ObjBuilds/ObjBuildBusStop/BtnBuildBusStop");
    case SystemTypeEnum::Laboratory: return &Child("ObjBuilds/ObjBuildLaboratory");
    case SystemTypeEnum::Cultivate: return &Child("ObjBuilds/ObjBuildGreenHouse");
    case SystemTypeEnum::VaseGood: return &Child("ObjBuilds/ObjFlowerShop/ObjFlowerShopBuildCenter");
    case SystemTypeEnum::PetExplore: return &Child("ObjBuilds/ObjBuildPetExplore");
    case SystemTypeEnum::WanliWell: return &Child("ObjBuilds/ObjTreviFountain/BtnTreviFountain");
    default: return nullptr;
    }
}

// Holds for the map's present place only, so it is worked out anew for each move. If the screen's
// right edge is at 10 and the map's at 25, the lowest x is 10 - 25 = -15: the map can go 15 to the
// left before its edge shows. The bottom left corners give the highest shift in the same way.
Rect LandSceneBuildings::Reach() const {
    return {ScreenPoint("ObjTop") - Child("ObjScrolTop").WorldPosition(),
            ScreenPoint("ObjBottom") - Child("ObjScrolBottom").WorldPosition()};
}

Vec2 LandSceneBuildings::LimitShift(Vec2 shift) const {
    const Rect reach = Reach();
    // The clamp needs min <= max on both axes, which holds while the map is at least as large as
    // the screen.
    return glm::clamp(shift, reach.min, reach.max);
}

void LandSceneBuildings::StopMoving() {
    m_pPan.Kill();
    Obj().FindAbove<ScrollView>()->StopMovement();
}

Vec2 LandSceneBuildings::ShiftToCenter(Vec2 position) const {
    return LimitShift(ScreenPoint("ObjCenter") - position);
}

LandSceneBuildings::Pan LandSceneBuildings::MoveBy(Vec2 wanted) {
    // The old pan must end first, or it would keep moving the map away from the place that the new
    // target is reckoned from.
    StopMoving();
    const Vec2 shift = LimitShift(wanted);
    // Uses the clamped shift, so a map already at its edge takes 0 s. A shift of 10 world units
    // takes 10 / 20 = 0.5 s; beyond 20 units the time stays at 1 s and the pan gets faster
    // instead.
    const float seconds = std::min(glm::length(shift) / kPanSpeed, kMaxPanSeconds);
    m_pPan = Animate(Obj()).MoveWorldTo(Obj().WorldPosition() + shift, seconds);
    return {shift, seconds};
}

Vec2 LandSceneBuildings::JudgeSelSeedMove(Vec2 pointer, float seconds) {
    // Each axis is judged alone: glm::step(edge, x) is 1 where x >= edge, else 0. So towardsStart
    // is 1 on an axis where the pointer is in the left or bottom band, and towardsEnd where it is
    // in the right or top one.
    const Vec2 towardsStart = glm::step(pointer, ScreenPoint("ObjBottom") + kEdgeBand);
    const Vec2 towardsEnd = glm::step(ScreenPoint("ObjTop") - kEdgeBand, pointer);
    // Away from the edges both are 0, and a running pan is left alone.
    if (towardsStart == towardsEnd)
        return pointer;
    StopMoving();
    // The map moves against the pointer: at the left edge x is +1, which shifts the content right
    // and brings its left part into view. A frame of 0.02 s moves it 5 * 0.02 = 0.1 world units.
    const Vec2 shift = LimitShift((towardsStart - towardsEnd) * kEdgeScrollSpeed * seconds);
    Obj().SetWorldPosition(Obj().WorldPosition() + shift);
    return pointer + shift;
}

} // namespace posy
