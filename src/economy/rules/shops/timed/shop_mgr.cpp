/*
 * Builds a shop for each config row, gives a timer to those with refresh times, and passes the
 * opening and closing of features and activities on to the shops. InitData has to come before
 * AddShopChildSystemTimer, which walks the list it fills.
 */
#include "economy/rules/shops/timed/shop_mgr.h"

#include "economy/rules/shops/timed/shop_child_system_timer.h"
#include "framework/timers/static_timer_parent.h"

namespace posy {

void ShopMgr::InitData() {
    for (const ShopConfigData& config : ShopConfigMgr::Inst().GetShopConfigDataList())
        m_pShopItemSystemList.emplace_back(std::make_unique<ShopChildSystem>(config))->InitData();
}

void ShopMgr::AddShopChildSystemTimer(StaticTimerParent& engine) const {
    for (const auto& shop : m_pShopItemSystemList) {
        if (!shop->IsShouldRefreshByTimer())
            continue;
        const int id = shop->GetConfig().ID;
        auto& timer = engine.AddTimer<ShopChildSystemTimer>();
        shop->SetShopChildSystemTimer(timer);
        // The timer finds its shop again by this id, and the lookup returns the first match, so
        // IDs must be unique.
        timer.InitData("ShopChildSystemTimer" + std::to_string(id), id);
    }
}

ShopChildSystem* ShopMgr::GetShopChildSystemByShopChildId(int shopChildId) const {
    for (const auto& shop : m_pShopItemSystemList) {
        if (shop->GetConfig().ID == shopChildId)
            return shop.get();
    }
    return nullptr;
}

void ShopMgr::OnSystemOpenCall(SystemTypeEnum systemType) const {
    SetOpen(ShopOpener::Feature, static_cast<int>(systemType), true);
}

void ShopMgr::OnActiveStartCall(int activeId) const {
    SetOpen(ShopOpener::Activity, activeId, true);
}

void ShopMgr::OnActiveCloseCall(int activeId) const {
    SetOpen(ShopOpener::Activity, activeId, false);
}

// Compares the kind of opener as well as the number, because a feature and an activity may share
// one. Several shops can match; with none, nothing happens.
void ShopMgr::SetOpen(ShopOpener opener, int openerId, bool isOpen) const {
    for (const auto& shop : m_pShopItemSystemList) {
        if (shop->GetConfig().ShopType == opener && shop->GetConfig().ShopSystemType == openerId)
            shop->SetOpen(isOpen);
    }
}

} // namespace posy
