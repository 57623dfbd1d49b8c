/*
 * Keeps a saved flag of 0 or 1. Taking the first market order sets it to 1, and later calls return
 * before writing to the save again.
 */
#include "shop/rules/orders/market_order_mgr.h"

#include "framework/data/save_data_mgr.h"

namespace posy {

using SaveDataDefine::DS_MarketFirstOrderTaskState;

void MarketOrderMgr::InitData() {
    m_nMarketFirstOrderTaskState = SaveDataMgr::Inst().GetIntSaveData(DS_MarketFirstOrderTaskState, 0, 0, 1);
}

void MarketOrderMgr::OnFirstOrderTakeCall() {
    if (!IsFirstOrder())
        return;
    m_nMarketFirstOrderTaskState = 1;
    SaveDataMgr::Inst().SetIntSaveData(DS_MarketFirstOrderTaskState, m_nMarketFirstOrderTaskState);
}

} // namespace posy
