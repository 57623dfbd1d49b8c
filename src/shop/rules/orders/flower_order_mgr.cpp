/*
 * Keeps one day's counts of completed and video orders, with the states of three reward boxes, in
 * a single saved string. Each submitted order raises the completed count, which can turn shut
 * boxes ready; opening a ready box pays its table row and shows the reward. A stamp saved with the
 * counts tells InitData whether they belong to an earlier day.
 */
#include "shop/rules/orders/flower_order_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "shop/rules/orders/treasure_box_config.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_rewards.h"

namespace posy {
namespace {

using BoxState = FlowerOrderBoxState;

// The tag must be 1 to 3, since at() throws for any other. Null when the table has no such row.
const TreasureBoxData* FindBox(int boxTag) {
    constexpr std::array kRowIds{CommonMgr::FlowerOrderBoxRewardId1, CommonMgr::FlowerOrderBoxRewardId2,
                                 CommonMgr::FlowerOrderBoxRewardId3};
    return TreasureBoxConfigMgr::Inst().GetTreasureBoxDataById(kRowIds.at(boxTag - 1));
}

void Pay(const TreasureBoxData& box) {
    for (std::size_t i = 0; i < box.RewardItemIds.size(); ++i)
        ItemMgr::Inst().AddItemHaveCountByItemId(box.RewardItemIds[i], box.RewardItemNums[i]);
    PlayerMgr& player = PlayerMgr::Inst();
    if (box.Gem > 0)
        player.AddPlayerDiamondCount(box.Gem, false);
    if (box.Coin > 0)
        player.AddPlayerGoldCount(box.Coin, SystemTypeEnum::FlowerOrder, false);
    if (box.Exp > 0)
        player.AddPlyerExp(box.Exp, false);
    if (box.Energy > 0)
        player.AddPlayerEnergyCount(box.Energy, false);
}

void ShowReward(const TreasureBoxData& box) {
    std::vector<int> ids = box.RewardItemIds;
    std::vector<int> counts = box.RewardItemNums;
    // The popup call has no energy argument, so energy joins the items. The lists are copies,
    // which leaves the table row unchanged.
    if (box.Energy > 0) {
        ids.push_back(CommonMgr::EnergyItemId);
        counts.push_back(box.Energy);
    }
    UIMgr::ShowGetRewardForm(box.Gem, box.Coin, box.Exp, ids, counts, std::vector(ids.size(), TaskItemReward::kItem),
                             0);
}

} // namespace

void FlowerOrderMgr::InitData() {
    // Fields are read in the order in which SaveFlowerOrderPerDayDate joins them: two counts,
    // three boxes, then the stamp. Change both together.
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_FlowerOrderPerDayDate, "0_0_0_0_0_0", [this](SavedString& saved) {
        m_day.videoOrders = saved.Int();
        m_day.completedOrders = saved.Int();
        for (BoxState& box : m_day.boxes)
            box = static_cast<BoxState>(saved.Int(0, static_cast<int>(BoxState::Opened)));
        m_nOrderBoxLastShowTime.Read(saved);
    });
    // The age is tested before StampToday replaces the loaded stamp.
    if (m_nOrderBoxLastShowTime.GetAge() == DayStamp::Age::Past)
        m_day = {};
    m_nOrderBoxLastShowTime.StampToday();
    SaveFlowerOrderPerDayDate();
}

void FlowerOrderMgr::ResetSaveDataOnNewDay() {
    m_day = {};
    m_nOrderBoxLastShowTime.StampNewDay();
    SaveFlowerOrderPerDayDate();
    newDayBegan();
}

BoxState FlowerOrderMgr::GetFlowerOrderBoxStateByIndexTag(int indexTag) const {
    return indexTag >= 1 && indexTag <= kBoxCount ? m_day.boxes[indexTag - 1] : BoxState::Shut;
}

int FlowerOrderMgr::GetBoxCompCondition(int boxTag) {
    const TreasureBoxData* box = FindBox(boxTag);
    return box ? box->Condition : kMaxCount;
}

void FlowerOrderMgr::OnNewVideOrderCreat() {
    m_day.videoOrders = CommonMgr::SaturatingAdd(m_day.videoOrders, 1);
    SaveFlowerOrderPerDayDate();
}

void FlowerOrderMgr::OnFlowerOrderItemSubmitSuc() {
    m_day.completedOrders = CommonMgr::SaturatingAdd(m_day.completedOrders, 1);
    // Only shut boxes are considered, so an opened one does not become ready again that day. With
    // a condition of 5, the fifth completion readies the box; one completion can ready several.
    for (int tag = 1; tag <= kBoxCount; ++tag) {
        if (BoxState& box = m_day.boxes[tag - 1];
            box == BoxState::Shut && GetBoxCompCondition(tag) <= m_day.completedOrders)
            box = BoxState::Ready;
    }
    SaveFlowerOrderPerDayDate();
}

bool FlowerOrderMgr::OnFlowerOrderBoxOpenCall(int indexTag) {
    if (GetFlowerOrderBoxStateByIndexTag(indexTag) != BoxState::Ready || !FindBox(indexTag))
        return false;
    // Marked and saved before paying, so a repeated call finds Opened and pays nothing. A box
    // without a row was refused above and stays Ready.
    m_day.boxes[indexTag - 1] = BoxState::Opened;
    SaveFlowerOrderPerDayDate();
    Pay(*FindBox(indexTag));
    ShowReward(*FindBox(indexTag));
    return true;
}

void FlowerOrderMgr::SaveFlowerOrderPerDayDate() const {
    const auto box = [this](int index) { return static_cast<int>(m_day.boxes[index]); };
    SaveDataMgr::Inst().SetStringSaveData(
        SaveDataDefine::DS_FlowerOrderPerDayDate,
        JoinFields(m_day.videoOrders, m_day.completedOrders, box(0), box(1), box(2), m_nOrderBoxLastShowTime.Text()));
}

} // namespace posy
