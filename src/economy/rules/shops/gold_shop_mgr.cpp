#include "economy/rules/shops/gold_shop_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_define.h"
#include "framework/platform/dot_data_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

GoldShopMgr::GoldShopMgr()
    : DailyShop({.currency = ItemTypeEnum::Gold,
                 .itemId = CommonMgr::GoldItemId,
                 .saveKey = SaveDataDefine::DS_GoldShopData,
                 .packAmounts = {5000, 11000, 28000, 60000},
                 .freeAmount = 5000,
                 .firstVideoAmount = 5000,
                 .videoStep = -100}) {}

void GoldShopMgr::Pay(int amount) const {
    PlayerMgr::Inst().AddPlayerGoldCount(amount, SystemTypeEnum::GoldShop, false);
}

void GoldShopMgr::ReportFormOpen() const {
    DotDataMgr::Inst().OnGoldShopFormOpenCall();
}

void GoldShopMgr::ReportVideoClick() const {
    DotDataMgr::Inst().OnGoldShopVideoClick();
}

void GoldShopMgr::ReportFreePack() const {
    DotDataMgr::Inst().OnGoldShopGetFreeGoldCall();
}

void GoldShopMgr::ReportBoughtPack(int pack) const {
    DotDataMgr::Inst().OnGoldShopByGoldCall(pack);
}

void GoldShopMgr::ReportVideoPaid() const {
    DotDataMgr::Inst().OnGoldShopGetVideoGoldCall();
}

} // namespace posy
