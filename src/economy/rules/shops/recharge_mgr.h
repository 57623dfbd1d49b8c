#pragma once

#include "runtime/core/context.h"

#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// The gem store, while it is open.
class IDStoreForm {
public:
    virtual ~IDStoreForm() = default;
    /// This pack has lost its first-purchase badge.
    virtual void RefreshJiaoBiao(int itemId) = 0;
    /// Closes the store to make way for the reward popup.
    virtual void OnRechangeSucCall() = 0;
};

/// Delivers the diamonds that were paid for. The first purchase of each pack is doubled.
class RechargeMgr : public Singleton<RechargeMgr> {
public:
    void InitData();

    const std::vector<int>& GetAllStoreItemIds() const;
    /// 0 while the pack's next purchase is doubled, then 1.
    int GetStoreItemDoubleState(int itemId) const;
    /// Null when the store begins to close.
    void SetStoreForm(Ref<IDStoreForm> form) { m_pStoreForm = form; }

    void OnRechargeSucCall(std::string_view itemKey_G);
    static void OnRechargeFailCall();
    /// Delivers a purchase that was paid for earlier. False means not yet: offer it again.
    bool OnLouDanCall(std::string_view itemKey_G);

private:
    void Deliver(std::string_view productKey, bool shouldRefreshShow);
    void SaveDoubleStates() const;

    bool m_bHaveInitData = false;
    std::vector<std::string> m_earlyPurchases;   ///< Completed before the wallet was loaded.
    std::vector<int> m_pStoreItemDoubleStateArr; ///< By position in the list of packs.
    Ref<IDStoreForm> m_pStoreForm;
};

} // namespace posy
