/*
 * Offers one locked pen for sale and returns to the greenhouse with the outcome. OnShow reads the
 * pen from the parameter, the unlock button records whether the purchase went through, and
 * AfterHideAnim passes that on.
 */
#include "flowers/screens/greenhouse/cultivate_unlock_pen_form.h"

#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/rules/flowerpot_config_mgr.h"
#include "framework/data/common_mgr.h"

namespace posy {
namespace {

const char* IconOf(PenPriceType type) {
    switch (type) {
    case PenPriceType::Diamond: return "Prop_Diamond";
    case PenPriceType::Money: return "Prop_Dollor";
    default: return "Prop_Gold";
    }
}

} // namespace

void CultivateUnlockPenForm::Bind() {
    OnClick("ObjContent/BtnUnlock", [this] {
        // The form closes whether or not the pen was bought; only the flag tells the two apart.
        m_bIsUnlock = FlowerCultivateMgr::Inst().TryBuyPen(m_nLockPenIndex);
        Close();
    });
    CloseOnClick("ObjContent/BtnExit");
}

void CultivateUnlockPenForm::OnShow(const std::string& paraStr) {
    // Only the first number counts: "3_1" means pen 3, and no number at all gives 0.
    const std::vector<int> fields = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    m_nLockPenIndex = fields.empty() ? 0 : fields.front();
    m_bIsUnlock = false;
    const FlowerpotData* row = FlowerpotConfigMgr::Inst().GetFlowerpotDataById(PenId(m_nLockPenIndex));
    if (!row) {
        Close();
        return;
    }
    SetText("ObjContent/ImgBg4/TextLv", row->UnlockLv);
    SetText("ObjContent/ImgBg5/TextItemNum", row->NeedItemNum);
    SetSprite("ObjContent/ImgBg5/ImgItemType", IconOf(row->NeedItemTypeId));
    SetButtonEnabled("ObjContent/BtnUnlock", FlowerCultivateMgr::IsPenAffordable(m_nLockPenIndex));
}

// After buying pen 3 the greenhouse gets "3" and plays its unlock effect; otherwise it gets "0",
// which matches no pen.
void CultivateUnlockPenForm::AfterHideAnim() {
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_CultivateForm,
                                   std::to_string(m_bIsUnlock ? m_nLockPenIndex : 0));
}

} // namespace posy
