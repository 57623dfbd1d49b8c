/*
 * Takes sale desks from empty to selling to sold out and saves them in SetDesk.
 * OnDeskStartSaleCall takes the goods, fixes the price and starts the desk's countdown. The end of
 * the countdown marks the desk sold out, and OnDeskSaleOutCall empties it and pays. The desks must
 * be loaded before the timers' InitData runs, because the state of a desk decides whether its
 * countdown goes on.
 */
#include "shop/rules/flower_shop_sale_desk_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/timers/timer_mgr.h"
#include "shop/rules/vase_config.h"
#include "tasks/rules/features/system_type.h"

#include <algorithm>

namespace posy {
namespace {

using namespace SaveDataDefine;
using State = FlowerShopVaseSaleDeskState;

constexpr int kEmpty = static_cast<int>(State::NoVaseGood);
constexpr int kSelling = static_cast<int>(State::SellVaseGood);
constexpr int kSoldOut = static_cast<int>(State::SellOut);

} // namespace

void FlowerShopDeskTimer::InitData(std::string itemName, int deskTag) {
    SavedCountdown::InitData(std::move(itemName), deskTag);
    const auto& desks = FlowerShopSaleDeskMgr::Inst();
    if (desks.GetDeskStateByDeskTag(deskTag) == State::SellVaseGood)
        ResumeOrStartRun(desks.GetDeskSaleSeconds(deskTag));
    else
        DropStaleRun();
}

void FlowerShopDeskTimer::OnTimeEndCall() {
    ClearRun();
    FlowerShopSaleDeskMgr::Inst().OnDeskSaleTimeEndCall(GetTimerId());
}

void FlowerShopSaleDeskMgr::InitData() {
    ReadColumn(DS_FlowerShopVaseSaleDeskStateData, &Desk::state, [](int state) { return state <= kSoldOut; });
    ReadColumn(DS_FlowerShopVaseSaleDeskVaseIdData, &Desk::vaseGoodId,
               [](int id) { return id == 0 || VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(id); });
    ReadColumn(DS_FlowerShopVaseSaleDeskVaseCountData, &Desk::count,
               [](int count) { return count <= kMaxGoodsPerDesk; });
    ReadColumn(DS_FlowerShopVaseSaleDeskVasePriceData, &Desk::price, [](int) { return true; });

    // After a rejected entry the others may describe half a batch. The player still gets its gold.
    for (Desk& desk : m_desks) {
        // An empty desk with a price has lost its state, and a desk in use without a good has lost
        // its id. Both become sold out, so that OnDeskSaleOutCall can pay whatever price was read.
        if (desk.state == kEmpty ? desk.price > 0 : desk.vaseGoodId == 0)
            desk.state = kSoldOut;
    }
}

// Fills one field of every desk, in desk order, from a single entry. The member pointer picks the
// field, so one function serves all four entries. The default of zeros describes empty desks.
void FlowerShopSaleDeskMgr::ReadColumn(const char* key, int Desk::*field, bool (*isValid)(int)) {
    SaveDataMgr::Inst().Read(key, "0_0_0_0_0_0", [&](SavedString& saved) {
        for (Desk& desk : m_desks) {
            desk.*field = saved.Int();
            SavedString::Require(isValid(desk.*field), "it holds a value that no desk can have");
        }
    });
}

void FlowerShopSaleDeskMgr::SaveColumn(const char* key, int Desk::*field) const {
    std::array<int, kDeskCount> values;
    std::ranges::transform(m_desks, values.begin(), field);
    // Joined in the order that ReadColumn expects: a 3 on the second desk alone gives 0_3_0_0_0_0.
    SaveDataMgr::Inst().SetStringSaveData(key, fmt::to_string(fmt::join(values, "_")));
}

void FlowerShopSaleDeskMgr::SetDesk(int deskTag, Desk desk) {
    // Tags start at 1 and the array at 0. A tag outside 1 to 6 makes at() throw.
    m_desks.at(deskTag - 1) = desk;
    SaveColumn(DS_FlowerShopVaseSaleDeskStateData, &Desk::state);
    SaveColumn(DS_FlowerShopVaseSaleDeskVaseIdData, &Desk::vaseGoodId);
    SaveColumn(DS_FlowerShopVaseSaleDeskVaseCountData, &Desk::count);
    SaveColumn(DS_FlowerShopVaseSaleDeskVasePriceData, &Desk::price);
    // Signalled last, so that listeners find the desk and its four entries already updated.
    deskChanged(deskTag);
}

State FlowerShopSaleDeskMgr::GetDeskStateByDeskTag(int deskTag) const {
    return static_cast<State>(GetDesk(deskTag).state);
}

int FlowerShopSaleDeskMgr::GetDeskSaleSeconds(int deskTag) const {
    // The count does not go down during a sale, so this stays the length of the whole batch and is
    // not the time left.
    return GetDesk(deskTag).count * CommonMgr::FlowerShopVaseSaleDeskSignalCostTime;
}

FlowerShopDeskTimer* FlowerShopSaleDeskMgr::GetFlowerShopDeskTimerByDeskTag(int deskTag) {
    return TimerMgr::Inst().FindTimerItem<FlowerShopDeskTimer>(TimerItemType::EnumFlowerShopDesk, deskTag);
}

std::vector<int> FlowerShopSaleDeskMgr::GetHeldVaseGoodIds() {
    std::vector<int> ids = VaseGoodsConfigMgr::Inst().GetVaseGoodIds();
    std::erase_if(ids, [](int id) { return GetMaxSaleCount(id) == 0; });
    return ids;
}

int FlowerShopSaleDeskMgr::GetMaxSaleCount(int vaseGoodId) {
    // With 8 held the answer is 5, and with 2 held it is 2.
    return std::min(ItemMgr::Inst().GetItemHaveCountByItemId(vaseGoodId), kMaxGoodsPerDesk);
}

bool FlowerShopSaleDeskMgr::OnDeskStartSaleCall(int deskTag, int vaseGoodId, int vaseGoodCount) {
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId);
    // Everything is checked before anything is taken, so a refusal leaves the goods and the desk
    // as they were.
    if (!good || GetDesk(deskTag).state != kEmpty || vaseGoodCount < 1 || vaseGoodCount > GetMaxSaleCount(vaseGoodId))
        return false;
    ItemMgr::Inst().AddItemHaveCountByItemId(vaseGoodId, -vaseGoodCount);
    SetDesk(deskTag, {kSelling, vaseGoodId, vaseGoodCount, good->GetPrice(vaseGoodCount)});
    // The desk has to be filled first, because the length of the run comes from its count.
    GetFlowerShopDeskTimerByDeskTag(deskTag)->StartRun(GetDeskSaleSeconds(deskTag));
    return true;
}

void FlowerShopSaleDeskMgr::OnDeskSaleTimeEndCall(int deskTag) {
    // A copy with only the state changed, which keeps the price for the payout.
    Desk desk = GetDesk(deskTag);
    desk.state = kSoldOut;
    SetDesk(deskTag, desk);
}

bool FlowerShopSaleDeskMgr::OnDeskSaleOutCall(int deskTag) {
    const Desk sold = GetDesk(deskTag);
    if (sold.state != kSoldOut)
        return false;
    // The desk is emptied before the gold is paid, so a repeated call is refused. `sold` has to be
    // a copy, since a reference would now show the emptied desk.
    SetDesk(deskTag, {});
    PlayerMgr::Inst().AddPlayerGoldCount(sold.price, SystemTypeEnum::VaseGood, false);
    return true;
}

} // namespace posy
