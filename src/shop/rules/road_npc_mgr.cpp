/*
 * Runs the orders of road customers, from the draw of a new one to the trade at its spot.
 * `DrawCustomer` reserves a spot by setting its flag, which stays set until `FreeOrderSpot` gets
 * the same tag back. While a customer waits, it stands in a list through which changes in stock
 * reach it. `Deliver` changes gold, stock and tasks but not the spot, which is freed when the
 * customer leaves.
 */
#include "shop/rules/road_npc_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "runtime/core/random.h"
#include "shop/rules/vase_good_mgr.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/story/npc_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

constexpr int kMaxGoodsPerOrder = 3;

} // namespace

int CustomerOrder::GetGold() const {
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId);
    return good ? good->GetPrice(vaseGoodCount) : 0;
}

bool CustomerOrder::CanDeliver() const {
    return !isDelivered && vaseGoodCount > 0 && ItemMgr::Inst().GetItemHaveCountByItemId(vaseGoodId) >= vaseGoodCount;
}

bool CustomerOrder::Deliver() {
    if (!CanDeliver())
        return false;
    // Set before the trade, so that `CanDeliver` refuses a second call and the gold is paid once.
    isDelivered = true;
    PlayerMgr::Inst().AddPlayerGoldCount(GetGold(), SystemTypeEnum::VaseGood, false);
    ItemMgr::Inst().AddItemHaveCountByItemId(vaseGoodId, -vaseGoodCount);
    TaskMgr::Inst().OnSubmitVaseGoodOrderChangeTaskNeed(vaseGoodId);
    DotDataMgr::Inst().OnVaseGoodOrderSubmitCall();
    return true;
}

void RoadNpcMgr::InitData() {
    m_nRoadNpcLockState = SaveDataMgr::Inst().GetIntSaveData(SaveDataDefine::DS_RoadNpcLockState, 0, 0, 1);
}

void RoadNpcMgr::UnlockRoadNpc() {
    // Keeps `unlocked` to one signal, since a second would start another round of spawning on each
    // road.
    if (IsRoadNpcUnlocked())
        return;
    m_nRoadNpcLockState = 1;
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_RoadNpcLockState, m_nRoadNpcLockState);
    unlocked();
}

CustomerOrder RoadNpcMgr::DrawCustomer() {
    const int npcId = NpcMgr::Inst().GetVaseOrderRandomNpcId();
    std::vector<int> freeTags;
    for (int tag = 1; tag <= kOrderSpotCount; ++tag) {
        if (!m_lOrderPosState[tag - 1])
            freeTags.push_back(tag);
    }
    if (npcId == 0 || freeTags.empty())
        return {npcId};

    const int orderTag = RandomPick(freeTags);
    const int vaseGoodId = VaseGoodMgr::Inst().GetRandomVaseGoodOrderId();
    if (vaseGoodId == 0)
        return {npcId};
    // Reserved only once a good is found, so a customer who turns out a stroller holds no spot.
    // With spot 2 taken, `freeTags` is 1 and 3, and a pick of 3 sets index 2.
    m_lOrderPosState[orderTag - 1] = true;
    return {npcId, orderTag, vaseGoodId, RandomRange(1, kMaxGoodsPerOrder + 1)};
}

void RoadNpcMgr::FreeOrderSpot(int orderTag) {
    if (orderTag >= 1 && orderTag <= kOrderSpotCount)
        m_lOrderPosState[orderTag - 1] = false;
}

std::vector<Ref<IDRoadOrderNpc>> RoadNpcMgr::GetLandRoadOrderNpcList() const {
    auto waiting = m_pLandRoadOrderNpcList;
    std::erase(waiting, nullptr);
    return waiting;
}

void RoadNpcMgr::OnVaseGoodCountChangeCall(int vaseGoodId, int vaseGoodHaveNum) const {
    // Loops over a copy, so a customer may leave the list during its call.
    for (const auto& npc : GetLandRoadOrderNpcList())
        npc->OnVaseGoodCountChangeCall(vaseGoodId, vaseGoodHaveNum);
}

} // namespace posy
