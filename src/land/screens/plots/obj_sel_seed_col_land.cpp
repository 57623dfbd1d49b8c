/*
 * Drags a seed over the map and offers its flower to the plots that it enters. StartDrag sets the
 * flower and the place, and OnUpdate then follows the pointer through JudgeSelSeedMove, which may
 * scroll the map as well.
 */
#include "land/screens/plots/obj_sel_seed_col_land.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/screens/land_scene_buildings.h"
#include "land/screens/plots/land_item.h"
#include "runtime/ui/input.h"
#include "runtime/ui/trigger.h"

namespace posy {

bool CheckSeedlingsOrToast(int flowerId) {
    constexpr int kNoSeedlingsText = 2018011;
    const bool hasAny = FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(flowerId) > 0;
    if (!hasAny)
        ShowToast(Tr(kNoSeedlingsText));
    return hasAny;
}

void ObjSelSeedColLand::Bind() {
    Child<Trigger>("").entered.Add(*this, [this](Object& other) {
        // The trigger can meet other objects too; those without a LandItem are passed over.
        if (auto* plot = other.TryGet<LandItem>()) {
            plot->OnSelSeedCol(m_nSelSeedId);
        }
    });
}

void ObjSelSeedColLand::StartDrag(int flowerId) {
    m_nSelSeedId = flowerId;
    // Moved before it is shown, so that it does not appear where the last drag ended.
    Obj().SetWorldPosition(Input::Inst().Position());
    Show();
}

void ObjSelSeedColLand::OnUpdate(float seconds) {
    Obj().SetWorldPosition(UIMgr::Shared<LandSceneBuildings>()->JudgeSelSeedMove(Input::Inst().Position(), seconds));
}

} // namespace posy
