/*
 * Makes one batch of vase goods at a time in a single saved slot, which goes from None to Making
 * to Over and back. Starting a batch uses up its ingredients and begins a countdown. The end of
 * the countdown, gems and a rewarded video all finish it through OnVaseGoodMakeSucCall, and
 * collecting hands over the goods. The slot must be loaded before the timer's InitData, which
 * reads its state and registers the timer that the other methods use.
 */
#include "shop/rules/flower_shop_vase_good_make_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/spending.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/rewarded_video.h"
#include "framework/ui/form_mgr.h"
#include "shop/rules/vase_config.h"
#include "tasks/rules/task_mgr.h"

#include <map>

namespace posy {
namespace {

using State = FlowerVaseGoodMakeState;

constexpr int kSecondsPerGem = 6;

const VaseGoodsData* FindGood(int vaseGoodId) {
    return VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId);
}

/// What one good takes, by item id. A flower that fills two parts is needed twice over.
std::map<int, int> GetIngredients(const VaseGoodsData& good) {
    // Needs are summed by item, so that GetMaxMakeCount can divide the stock of an item by all
    // that one good takes of it.
    std::map<int, int> needs;
    if (good.VaseId != CommonMgr::FirstFreeVaseId)
        needs[good.VaseId] = 1;
    // With a NeedFlowerNum of 3, the flowers 7, 7 and 9 come to six of 7 and three of 9.
    for (const int flowerId : good.GetFlowerIds())
        needs[flowerId] += good.GetVase().NeedFlowerNum;
    return needs;
}

} // namespace

void FlowerVaseGoodMakeTimer::InitData(std::string itemName, int itemId) {
    SavedCountdown::InitData(std::move(itemName), itemId);
    auto& slot = FlowerShopVaseGoodMakeMgr::Inst();
    slot.SetTimer(*this);
    if (slot.GetMakeVaseGoodState() == State::Making)
        ResumeOrStartRun(slot.GetMakeSeconds());
    else
        DropStaleRun();
}

void FlowerVaseGoodMakeTimer::OnTimeEndCall() {
    FlowerShopVaseGoodMakeMgr::Inst().OnVaseGoodMakeSucCall();
}

void FlowerVaseGoodMakeTimer::OnTick() {
    FlowerShopVaseGoodMakeMgr::Inst().ticked(GetTimerCurTimeIntCount());
}

void FlowerShopVaseGoodMakeMgr::InitData() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_VaseGoodsMakeData, "0_0_0", [this](SavedString& saved) {
        m_eMakeVaseGoodState = static_cast<State>(saved.Int(0, static_cast<int>(State::Over)));
        m_nMakeVaseGoodId = saved.Int();
        m_nMakeVaseGoodNum = saved.Int();
        // An idle slot may hold any id and count. One in use must name a known good and at least
        // one piece.
        SavedString::Require(m_eMakeVaseGoodState == State::None ||
                                 (FindGood(m_nMakeVaseGoodId) && m_nMakeVaseGoodNum > 0),
                             "it names no goods to make");
    });
}

int FlowerShopVaseGoodMakeMgr::GetMakeSeconds() const {
    const VaseGoodsData* good = FindGood(m_nMakeVaseGoodId);
    // Multiplied in 64 bits, as a large count could overflow an int before Saturate sees it. An
    // unknown good takes no time.
    return good ? CommonMgr::Saturate(std::int64_t{m_nMakeVaseGoodNum} * good->GetVase().MakeSecTime) : 0;
}

int FlowerShopVaseGoodMakeMgr::GetSecondsLeft() const {
    return m_pFlowerVaseGoodMakeTimer->GetTimerCurTimeIntCount();
}

int FlowerShopVaseGoodMakeMgr::GetSpeedUpPrice() const {
    // One gem for each full six seconds and one more, so the price is never zero: 5 seconds cost
    // 1, 6 cost 2 and 60 cost 11.
    return GetSecondsLeft() / kSecondsPerGem + 1;
}

int FlowerShopVaseGoodMakeMgr::GetMaxMakeCount(int vaseGoodId) {
    const VaseGoodsData* good = FindGood(vaseGoodId);
    if (!good)
        return 0;
    int count = kMaxCount;
    // The scarcest ingredient decides. Division rounds down, so 7 flowers at 3 apiece are enough
    // for 2 goods.
    for (const auto& [itemId, need] : GetIngredients(*good))
        count = std::min(count, ItemMgr::Inst().GetItemHaveCountByItemId(itemId) / need);
    return count;
}

void FlowerShopVaseGoodMakeMgr::ShowMakeForm(int suggestedVaseGoodId) const {
    if (m_eMakeVaseGoodState == State::None)
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerShopTypeMakeForm, std::to_string(suggestedVaseGoodId));
    else
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerShopTimeMakeForm);
}

bool FlowerShopVaseGoodMakeMgr::OnStartMakeVaseGoodCall(int vaseGoodId, int vaseGoodNum) {
    // An unknown good has a maximum of 0, so any count is refused here and the lookup below can be
    // dereferenced.
    if (m_eMakeVaseGoodState != State::None || vaseGoodNum < 1 || vaseGoodNum > GetMaxMakeCount(vaseGoodId))
        return false;
    for (const auto& [itemId, need] : GetIngredients(*FindGood(vaseGoodId)))
        ItemMgr::Inst().AddItemHaveCountByItemId(itemId, -need * vaseGoodNum);
    SetSlot(State::Making, vaseGoodId, vaseGoodNum);
    // The slot must be set by now, because GetMakeSeconds reads the good and the count from it.
    m_pFlowerVaseGoodMakeTimer->StartRun(GetMakeSeconds());
    started();
    return true;
}

void FlowerShopVaseGoodMakeMgr::SpeedUpByGems() {
    // The state is tested first, so no diamonds are spent when nothing is being made.
    if (m_eMakeVaseGoodState != State::Making || !TrySpendDiamonds(GetSpeedUpPrice()))
        return;
    OnVaseGoodMakeSucCall();
    DotDataMgr::Inst().OnVaseGoodMakeGemsSpeedUpCall();
}

void FlowerShopVaseGoodMakeMgr::SpeedUpByVideo() {
    if (m_eMakeVaseGoodState != State::Making)
        return;
    DotDataMgr::Inst().OnVaseGoodMakeClickVideoSpeedBtn();
    ShowRewardedVideo([this] {
        // The countdown may finish the batch while the video plays. The call then returns false
        // and no speed-up is reported.
        if (OnVaseGoodMakeSucCall())
            DotDataMgr::Inst().OnVaseGoodMakeVideoSpeedUpCall();
    });
}

bool FlowerShopVaseGoodMakeMgr::OnVaseGoodMakeSucCall() {
    // Only the first of several endings gets through, so `finished` fires once for each batch.
    if (m_eMakeVaseGoodState != State::Making)
        return false;
    SetSlot(State::Over, m_nMakeVaseGoodId, m_nMakeVaseGoodNum);
    // After a speed-up the countdown is still running and has to be stopped.
    m_pFlowerVaseGoodMakeTimer->ClearRun();
    finished();
    return true;
}

bool FlowerShopVaseGoodMakeMgr::OnVaseGoodMakeCollectClickCall() {
    if (m_eMakeVaseGoodState != State::Over)
        return false;
    // Copied because SetSlot clears the members, while the tasks still need both values
    // afterwards.
    const int vaseGoodId = m_nMakeVaseGoodId;
    const int vaseGoodNum = m_nMakeVaseGoodNum;
    ItemMgr::Inst().AddItemHaveCountByItemId(vaseGoodId, vaseGoodNum);
    // Emptied before the signal, so that a listener can start the next batch and a second click
    // collects nothing.
    SetSlot(State::None, 0, 0);
    collected();
    TaskMgr::Inst().OnVaseGoodMakeChangeTaskNeed(vaseGoodId, vaseGoodNum);
    ADMgr::Inst().ShowInterstitial();
    DotDataMgr::Inst().OnVaseGoodMakeSucCall();
    return true;
}

void FlowerShopVaseGoodMakeMgr::SetSlot(State state, int vaseGoodId, int vaseGoodNum) {
    m_eMakeVaseGoodState = state;
    m_nMakeVaseGoodId = vaseGoodId;
    m_nMakeVaseGoodNum = vaseGoodNum;
    // The fields go out in the order in which InitData reads them back.
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_VaseGoodsMakeData,
                                          JoinFields(static_cast<int>(state), vaseGoodId, vaseGoodNum));
}

} // namespace posy
