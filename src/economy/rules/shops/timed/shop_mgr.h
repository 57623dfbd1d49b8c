#pragma once

#include "economy/rules/shops/timed/shop_child_system.h"
#include "runtime/core/context.h"

#include <memory>

namespace posy {

class StaticTimerParent;
enum class SystemTypeEnum;

/// Owns the timed shops, one for each row of the shop table. No form shows them yet, so the game does not set them
/// up; to switch them on, call `InitData` with the managers and `AddShopChildSystemTimer` with the timers.
class ShopMgr : public Singleton<ShopMgr> {
public:
    void InitData();
    void AddShopChildSystemTimer(StaticTimerParent& engine) const;
    ShopChildSystem* GetShopChildSystemByShopChildId(int shopChildId) const;

    void OnSystemOpenCall(SystemTypeEnum systemType) const;
    void OnActiveStartCall(int activeId) const;
    void OnActiveCloseCall(int activeId) const;

private:
    void SetOpen(ShopOpener opener, int openerId, bool isOpen) const;

    std::vector<std::unique_ptr<ShopChildSystem>> m_pShopItemSystemList;
};

} // namespace posy
