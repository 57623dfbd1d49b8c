/*
 * Supplies the energy shop's terms to DailyShop, which does the selling, and keeps the state of
 * the shop's guide in the same save entry.
 */
#include "economy/rules/shops/energy_shop_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_define.h"
#include "framework/platform/adjust_dot_mgr.h"

namespace posy {

// Videos pay 5, 6 and so on up to 14 for the tenth. The guide flag adds a field to the saved text,
// so switching it changes the layout that InitData expects. The initializers must follow the order
// of the fields in Terms.
EnergyShopMgr::EnergyShopMgr()
    : DailyShop({.currency = ItemTypeEnum::Energy,
                 .itemId = CommonMgr::EnergyItemId,
                 .saveKey = SaveDataDefine::DS_EnergyShopData,
                 .packAmounts = {2, 5, 12, 25},
                 .freeAmount = 10,
                 .firstVideoAmount = 5,
                 .videoStep = 1,
                 .savesGuideFlag = true,
                 .pay = [](int amount) { PlayerMgr::Inst().AddPlayerEnergyCount(amount, false); },
                 .formOpened = &AdjustDotMgr::OnEnergyShopFormOpenCall,
                 .videoClicked = &AdjustDotMgr::OnEnergyShopVideoBtnClick,
                 .videoPaid = &AdjustDotMgr::OnEnergyShopGetVideoEnergyCall,
                 .freePackTaken = &AdjustDotMgr::OnEnergyShopGetFreeEnergyCall,
                 .packBought = &AdjustDotMgr::OnEnergyShopBuyEnergyCall}) {}

// Saves only on a real change, so repeated calls with the same state write nothing.
void EnergyShopMgr::SetEnergyShopGuideDoneState(int state) {
    if (std::exchange(m_nGuideDoneState, state) != state)
        Save();
}

} // namespace posy
