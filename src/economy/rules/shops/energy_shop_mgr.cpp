#include "economy/rules/shops/energy_shop_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_define.h"
#include "framework/platform/dot_data_mgr.h"

namespace posy {

EnergyShopMgr::EnergyShopMgr()
    : DailyShop({.currency = ItemTypeEnum::Energy,
                 .itemId = CommonMgr::EnergyItemId,
                 .saveKey = SaveDataDefine::DS_EnergyShopData,
                 .packAmounts = {2, 5, 12, 25},
                 .freeAmount = 10,
                 .firstVideoAmount = 5,
                 .videoStep = 1,
                 .savesGuideFlag = true}) {}

void EnergyShopMgr::SetEnergyShopGuideDoneState(int state) {
    if (std::exchange(m_nGuideDoneState, state) != state)
        Save();
}

void EnergyShopMgr::Pay(int amount) const {
    PlayerMgr::Inst().AddPlayerEnergyCount(amount, false);
}

void EnergyShopMgr::ReportFormOpen() const {
    DotDataMgr::Inst().OnEnergyShopFormOpenCall();
}

void EnergyShopMgr::ReportVideoClick() const {
    DotDataMgr::Inst().OnEnergyShopVideoBtnClick();
}

void EnergyShopMgr::ReportFreePack() const {
    DotDataMgr::Inst().OnEnergyShopGetFreeEnergyCall();
}

void EnergyShopMgr::ReportBoughtPack(int pack) const {
    DotDataMgr::Inst().OnEnergyShopBuyEnergyCall(pack);
}

void EnergyShopMgr::ReportVideoPaid() const {
    DotDataMgr::Inst().OnEnergyShopGetVideoEnergyCall();
}

} // namespace posy
