#pragma once

#include <initializer_list>

namespace posy {

/// Turns what happens in the game into numbered attribution events, or into none. It keeps no state.
/// Features report through `DotDataMgr`, which adds the events that need counting.
class AdjustDotMgr {
public:
    void OnPlayerLvUp(int level) const;
    void OnPlotOverCall(int plotId) const { TrackAt(plotId, 10501, {3001001}); }

    void OnCreatVideoFlowerOrderCall() const { TrackAdjustDot(10601); }
    void OnFlowerOrderVideoBtnClick() const { TrackAdjustDot(10602); }
    void OnFlowerVideoOrderUnlock() const { TrackAdjustDot(10603); }
    void OnFlowerOrderGemsRefreshCall() const { TrackAdjustDot(10613); }

    void OnCultivateVideoBtnClick() const { TrackAdjustDot(10701); }
    void OnCultivateVideoSpeedUp() const { TrackAdjustDot(10702); }
    void OnCultivateGemsSpeedUpCall() const { TrackAdjustDot(10709); }
    void OnCultivatePenUnlockCall(int penNumber) const { TrackAt(penNumber, 10710, {4, 5, 6}); }

    void OnVaseGoodMakeGemsSpeedUpCall() const { TrackAdjustDot(11306); }
    void OnVaseGoodMakeClickVideoSpeedBtn() const { TrackAdjustDot(11308); }
    void OnVaseGoodMakeVideoSpeedUpCall() const { TrackAdjustDot(11309); }

    void OnStartPetExploreByGemsCall() const { TrackAdjustDot(11506); }
    void OnStartPetExploreVideoBtnClick() const { TrackAdjustDot(11507); }
    void OnStartPetExploreByVideoCall() const { TrackAdjustDot(11508); }
    void OnPetExploreDoubleVideoBtnClick() const { TrackAdjustDot(11509); }
    void OnGetPetExploreDoubleCall() const { TrackAdjustDot(11510); }
    void OnPetExploreGemsSpeedCall() const { TrackAdjustDot(11511); }

    /// `position` is the task's place in the day's list, from 1.
    void OnDailyTaskGetRewardCall(int position) const;

    void OnWallWellOpenCall() const { TrackAdjustDot(11701); }
    void OnGetEnergyByWanliWell() const { TrackAdjustDot(11702); }

    void OnEnergyShopFormOpenCall() const { TrackAdjustDot(11801); }
    void OnEnergyShopGetFreeEnergyCall() const { TrackAdjustDot(11802); }
    void OnEnergyShopBuyEnergyCall(int pack) const { TrackAt(pack, 11803, {1, 2, 3, 4}); }
    void OnEnergyShopVideoBtnClick() const { TrackAdjustDot(11807); }
    void OnEnergyShopGetVideoEnergyCall() const { TrackAdjustDot(11808); }

    void OnGoldShopFormOpenCall() const { TrackAdjustDot(11901); }
    void OnGoldShopGetFreeGoldCall() const { TrackAdjustDot(11902); }
    void OnGoldShopByGoldCall(int pack) const { TrackAt(pack, 11903, {1, 2, 3, 4}); }
    void OnGoldShopVideoClick() const { TrackAdjustDot(11907); }
    void OnGoldShopGetVideoGoldCall() const { TrackAdjustDot(11908); }

    void OnGemsShopBuyItemCall(int goodsId) const;
    void OnRechargeFormOpenCall() const { TrackAdjustDot(12101); }
    void OnRechargeSucCall(int packId) const;
    void OnSprogGuideStartCall(int guideId) const;
    void OnShowAdInterstitial() const { TrackAdjustDot(12301); }

protected:
    static void TrackAdjustDot(int adjustDotId);
    /// The events from `firstDotId` on stand for the `marks` in order. Sends the one for `value`, if it is a mark.
    static void TrackAt(int value, int firstDotId, std::initializer_list<int> marks);
};

} // namespace posy
