/*
 * Turns completed purchases into diamonds and remembers which packs have already had their doubled
 * first purchase. Purchases that complete before InitData wait in a queue, while earlier ones
 * offered through OnLouDanCall are refused until then. Both kinds end in Deliver, which credits
 * the wallet, saves to disk and, if the store is open, leads on to the reward popup. The pack list
 * must be loaded before InitData, because the states are sized by it.
 */
#include "economy/rules/shops/recharge_mgr.h"

#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/recharge_config_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "framework/data/save_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/toast.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace posy {
namespace {

constexpr int kPurchaseFailedText = 2018058;

// Only for ids from the list of packs on sale, as the row is dereferenced without a check.
const RechargeData& Pack(int id) {
    return *RechargeConfigMgr::Inst().GetRechargeDataById(id);
}

std::string JoinStates(const std::vector<int>& states) {
    return fmt::format("{}", fmt::join(states, "_"));
}

} // namespace

void RechargeMgr::InitData() {
    const std::size_t packCount = GetAllStoreItemIds().size();
    // One zero for each pack, such as 0_0_0 for three.
    const std::string neverBought = JoinStates(std::vector<int>(packCount));
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_StoreDoubleState, neverBought, [this](SavedString& saved) {
        const bool isEmpty = saved.Whole().empty() || saved.Whole() == "null";
        m_pStoreItemDoubleStateArr = isEmpty ? std::vector<int>{} : saved.Ints(0, 1);
    });
    // Taken before the resize, which hides the difference. Packs beyond the saved states start at
    // 0, so their first purchase is doubled; surplus states are dropped.
    const bool hasNewPacks = m_pStoreItemDoubleStateArr.size() < packCount;
    m_pStoreItemDoubleStateArr.resize(packCount);
    if (hasNewPacks)
        SaveDoubleStates();

    // Set only once the states match the pack list, because Deliver indexes them by position. The
    // queue is emptied as it is taken, so no purchase in it is delivered twice.
    m_bHaveInitData = true;
    for (const std::string& productKey : std::exchange(m_earlyPurchases, {}))
        Deliver(productKey, true);
}

const std::vector<int>& RechargeMgr::GetAllStoreItemIds() const {
    return RechargeConfigMgr::Inst().GetAllStoreItemIds();
}

int RechargeMgr::GetStoreItemDoubleState(int itemId) const {
    const std::vector<int>& ids = GetAllStoreItemIds();
    // An id that is not on sale gets the position one past the last pack, which lies outside the
    // states and yields 0.
    const auto position = static_cast<std::size_t>(std::ranges::find(ids, itemId) - ids.begin());
    return position < m_pStoreItemDoubleStateArr.size() ? m_pStoreItemDoubleStateArr[position] : 0;
}

void RechargeMgr::OnRechargeSucCall(std::string_view itemKey_G) {
    if (m_bHaveInitData)
        Deliver(itemKey_G, !m_pStoreForm); // With the store open, the reward popup refreshes the HUD.
    else
        m_earlyPurchases.emplace_back(itemKey_G);
}

void RechargeMgr::OnRechargeFailCall() {
    ShowToast(Tr(kPurchaseFailedText));
}

// Unlike OnRechargeSucCall it queues nothing before InitData. The caller keeps the purchase and
// offers it again, and queueing it as well would deliver it twice.
bool RechargeMgr::OnLouDanCall(std::string_view itemKey_G) {
    if (m_bHaveInitData)
        Deliver(itemKey_G, true);
    return m_bHaveInitData;
}

void RechargeMgr::Deliver(std::string_view productKey, bool shouldRefreshShow) {
    const std::vector<int>& ids = GetAllStoreItemIds();
    const auto id = std::ranges::find(ids, productKey, [](int pack) { return Pack(pack).StoreKey_G; });
    // A key that matches no pack on sale delivers nothing.
    if (id == ids.end())
        return;

    int gems = Pack(*id).Diamonds;
    // A pack of 60 diamonds gives 120 the first time and 60 from then on. The state is a reference
    // into the list, so SaveDoubleStates already writes the new value.
    if (int& state = m_pStoreItemDoubleStateArr[static_cast<std::size_t>(id - ids.begin())]; state == 0) {
        state = 1;
        SaveDoubleStates();
        gems *= 2;
        if (m_pStoreForm)
            m_pStoreForm->RefreshJiaoBiao(*id);
    }
    PlayerMgr::Inst().AddPlayerDiamondCount(gems, shouldRefreshShow);
    SaveDataMgr::Inst().SaveDataToDisk(); // What was paid for must survive a crash.

    if (!m_pStoreForm)
        return;
    // This closes the store, which may clear m_pStoreForm, so nothing after it uses the form. The
    // popup shows the doubled amount where that applied.
    m_pStoreForm->OnRechangeSucCall();
    UIMgr::ShowGetRewardForm(gems, 0, 0, {}, {}, {}, 0);
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_StoreForm);
}

void RechargeMgr::SaveDoubleStates() const {
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_StoreDoubleState, JoinStates(m_pStoreItemDoubleStateArr));
}

} // namespace posy
