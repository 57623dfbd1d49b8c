/*
 * Shows the harvest button over a map position, which travels through the form queue as text, and
 * on a tap sends the harvest call to each plot id in the range.
 */
#include "land/screens/forms/land_harvest_form.h"

#include "land/rules/land_item_mgr.h"
#include "runtime/anim/animator.h"

#include <fmt/core.h>

namespace posy {
namespace {

constexpr float kStepsPerUnit = 1000 / kUnitsPerWorldUnit;
constexpr char kButton[] = "ObjHarvestBtns/BtnHarvest";

} // namespace

void LandHarvestForm::ShowAt(Vec2 worldPosition) {
    // Conversion to integers cuts off what is smaller than one step; OnShow divides by the same
    // factor to get the position back.
    const glm::ivec2 steps{worldPosition * kStepsPerUnit};
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_LandHarvestForm, fmt::format("{}_{}", steps.x, steps.y));
}

void LandHarvestForm::Bind() {
    PlotPopup::Bind();
    OnClick(kButton, [this] { OnHarvestBtnClick(); });
    Child<Animator>("").OnEvent(*this, "AfterHarvestBtnShow", [this] { CallIfSet(m_onOpened); });
}

void LandHarvestForm::OnShow(const std::string& paraStr) {
    const std::vector<int> steps = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    if (steps.size() < 2) {
        Close();
        return;
    }
    Panel().SetWorldPosition(Vec2{steps[0], steps[1]} / kStepsPerUnit);
}

void LandHarvestForm::PlayOpenAnim(Action done) {
    // Held until the animation's AfterHarvestBtnShow event, which is what reports the form as
    // open.
    m_onOpened = std::move(done);
    // A zero shift: the map is not centred, it moves only as far as the HUD makes necessary.
    PanClearOfTheHud(Panel().WorldPosition(), {0, 0});
    Child<Animator>("").Play("HarvestBtnShow");
}

void LandHarvestForm::OnHarvestBtnClick() {
    for (int landId = CommonMgr::FirstLandItemId; landId <= CommonMgr::FinalLandItemId; ++landId)
        LandItemMgr::Inst().OnLandPlantHarvestCall(landId);
    PlaySound(SoundType::PlantHarvest);
    Close();
}

} // namespace posy
