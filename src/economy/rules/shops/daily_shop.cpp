/*
 * Runs the daily free pack, the paid packs and the rewarded videos of a shop whose numbers,
 * payment and analytics events come from its Terms. Two counters and a day stamp hold the state;
 * they are loaded by InitData, cleared on a new day and written back by Save. Payment goes through
 * Give, which also builds the reward line to show.
 */
#include "economy/rules/shops/daily_shop.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"

namespace posy {
namespace {

constexpr std::array<int, DailyShop::kPackCount> kPackCosts{10, 20, 50, 100};

} // namespace

void DailyShop::InitData() {
    // The fields are the free state, the videos, the guide flag where the shop has one, and the
    // day. Save must write them in this same order.
    const char* unused = m_terms.savesGuideFlag ? "0_0_0_0" : "0_0_0";
    SaveDataMgr::Inst().Read(m_terms.saveKey, unused, [this](SavedString& saved) {
        m_nFreeState = saved.Int(0, 1);
        m_nVideoNum = saved.Int(0, GetVideoMaxNum());
        if (m_terms.savesGuideFlag)
            m_nGuideDoneState = saved.Int(0, 1);
        m_day.Read(saved);
    });
    const DayStamp::Age age = m_day.GetAge();
    if (age == DayStamp::Age::Today)
        return;
    // A stamp from the future keeps the counters as they were and is only moved to today, so
    // setting the clock back does not renew the free pack or the videos.
    if (age != DayStamp::Age::Future)
        m_nFreeState = m_nVideoNum = 0;
    m_day.StampToday();
    Save();
}

void DailyShop::ResetOnNewDay() {
    m_nFreeState = m_nVideoNum = 0;
    m_day.StampNewDay();
    Save();
    changed();
}

// Packs outside 1 to 4 throw from at(). BuyPack calls this first, so such a number changes
// nothing.
int DailyShop::GetPackAmount(int pack) const {
    return IsPackFree(pack) ? m_terms.freeAmount : m_terms.packAmounts.at(static_cast<std::size_t>(pack - 1));
}

int DailyShop::GetPackCost(int pack) {
    return kPackCosts.at(static_cast<std::size_t>(pack - 1));
}

std::optional<RewardItemStruct> DailyShop::BuyPack(int pack) {
    // Read before the free state is set, because the amount depends on it: in the energy shop the
    // first pack gives 10 while free and 2 afterwards.
    const int amount = GetPackAmount(pack);
    if (IsPackFree(pack)) {
        m_nFreeState = 1;
        Save();
        changed();
        std::invoke(m_terms.freePackTaken, DotDataMgr::Inst());
    } else if (PlayerMgr& player = PlayerMgr::Inst(); player.GetPlayerDiamondCount() >= GetPackCost(pack)) {
        player.AddPlayerDiamondCount(-GetPackCost(pack), true);
        std::invoke(m_terms.packBought, DotDataMgr::Inst(), pack);
    } else {
        return std::nullopt;
    }
    return Give(amount);
}

RewardItemStruct DailyShop::OnVideoSucCall() {
    // Also read before the counter moves. With a first amount of 5000 and a step of -100, the
    // first video pays 5000 and the second 4900.
    const int amount = GetVideoAmount();
    // The counter stops at the maximum, which keeps it within the range that InitData reads back.
    if (HasVideoLeft())
        ++m_nVideoNum;
    Save();
    const RewardItemStruct reward = Give(amount);
    changed();
    std::invoke(m_terms.videoPaid, DotDataMgr::Inst());
    return reward;
}

void DailyShop::ReportFormOpen() const {
    std::invoke(m_terms.formOpened, DotDataMgr::Inst());
}

void DailyShop::ReportVideoClick() const {
    std::invoke(m_terms.videoClicked, DotDataMgr::Inst());
}

RewardItemStruct DailyShop::Give(int amount) const {
    m_terms.pay(amount);
    return {.rewardItemId = m_terms.itemId, .rewardItemCount = amount};
}

void DailyShop::Save() const {
    std::string counters = JoinFields(m_nFreeState, m_nVideoNum);
    if (m_terms.savesGuideFlag)
        counters = JoinFields(counters, m_nGuideDoneState);
    SaveDataMgr::Inst().SetStringSaveData(m_terms.saveKey, JoinFields(counters, m_day.Text()));
}

} // namespace posy
