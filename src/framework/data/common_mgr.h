#pragma once

#include "runtime/core/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The game-wide constants that are not in a table, and the readers of the lists in table cells.
namespace posy::CommonMgr {

inline constexpr int FirstLandItemId = 16001;
inline constexpr int FinalLandItemId = 16050;
inline constexpr int TotalLandItemCount = 50;
inline constexpr int LandVideoSpeedPlantMaxCountPerDay = 20;

inline constexpr int PlayerMaxLv = 30;
inline constexpr int PlayerDefaultEnergyMaxCount = 5;
inline constexpr char PlayerDefaultName[] = "Alice";
inline constexpr char PlayerDefaultHeadImg[] = "playerHead_1";
inline constexpr char PlayerDefaultHeadKuangImg[] = "playerHeadCover_1";
inline constexpr int PlayerDefaultSelectHeadFrame = -1;
inline constexpr int PlayerDefaultSelectHeadKuangFrame = -1;

inline constexpr int GoldItemId = 10000;
inline constexpr int DiamondItemId = 10001;
inline constexpr int EnergyItemId = 10002;
inline constexpr int HeartItemId = 10003;
inline constexpr int ExpItemId = 10004;
inline constexpr int DefalutGoldCount = 100;
inline constexpr int DefalutDiamondCount = 0;
inline constexpr int DefaultEnergyCount = 5;
inline constexpr int DefaultHeartCount = 0;
inline constexpr int BuyDiamondMaxAdCountPerDay = 5;

inline constexpr int FlowerOrderBelowFlowerRate = 25;
inline constexpr int FlowerOrderVideoRata = 10;
inline constexpr int FlowerOrderMaxVideoOrderCountPerDay = 20;
inline constexpr int FlowerOrderBoxRewardId1 = 1001;
inline constexpr int FlowerOrderBoxRewardId2 = 1002;
inline constexpr int FlowerOrderBoxRewardId3 = 1003;

/// What a task slot reads as when it was never saved, and what it is saved as when it holds no task.
inline constexpr char TaskDefaultSaveDataStr[] = "DefaultNoData";
inline constexpr char TaskNullSaveDataStr[] = "NoData";
// The bases of the task families' save keys: a family's first task is saved at its base + 1.
inline constexpr int MainTaskSaveID = 10000;
inline constexpr int BranchTaskSaveId = 20000;
inline constexpr int FlowerOrderTaskFirstSaveId = 30000;
inline constexpr int MarketOrderSaveId = 40001;
inline constexpr int DailyTasSaveId = 50000;
inline constexpr int DevelopTasSaveId = 60000;
inline constexpr int UnlockLandTasSaveId = 90000;
inline constexpr int BranchTaskCDTimeDis = 1200;
inline constexpr int DefaultCurPlotId = 3001001;

inline constexpr Color RewardGoldEffectColor{0.8f, 0.7f, 0.01f, 1};
inline constexpr Color RewardExpEffectColor{0.03f, 0.68f, 0.97f, 1};
inline constexpr Color RewardItemEffectColor{0.26f, 0.95f, 0.18f, 1};

inline constexpr int GoldQualityFlowerQualityTag = 6;
inline constexpr int FirstFreeVaseId = 10401;
inline constexpr int FlowerShopVaseSaleDeskSignalCostTime = 300;
inline constexpr int WanliWellDoneEnergyTime = 60;

inline constexpr int LandPlantGuideId = 10205;
inline constexpr int WanliWellSprogGuideId = 10301;
inline constexpr int EnergyShopSprogGuideId = 11201;
inline constexpr int VaseGoodOrderFirdtSprogGuideId = 11501;
inline constexpr int LandPlantSeedGuideId = 99999;

/// The count of an item that was never saved.
int GetItemDefalutCount(int itemId);

/// Reads "1,2,3" or "[1, 2, 3]"; "" and "null" are empty. A piece that is no number is an `AssetError`.
std::vector<int> GetIntArrBySplitStr(std::string text, char separator);
std::vector<std::string> GetStrArrBySplitStr(std::string text, char separator);
Vec2 GetPosByStr(const std::string& text, char separator);

/// The search terms in what the player typed: its runs of Chinese, then its runs of Latin letters in lower case.
std::vector<std::string> GetStringChangeToAccourdStrArr(std::string_view typed);
/// Whether either name holds one of the terms. Case and spaces in the English name do not matter.
bool IsNameAccordString(std::string_view nameCn, std::string nameEn, const std::vector<std::string>& terms);

/// Narrows a sum or product that was worked out in 64 bits, stopping at the ends of the range.
int Saturate(std::int64_t value);
inline int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace posy::CommonMgr
