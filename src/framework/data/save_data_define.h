#pragma once

/// The names of the saved entries. Some take an id: see `SaveKey`.
namespace posy::SaveDataDefine {

inline constexpr char DS_ModelMapFindTeamState[] = "DS_ModelMapFindTeamState";
inline constexpr char DS_ModelMapPlaceHaveShowUnlock[] = "DS_ModelMapPlaceHaveShowUnlock";
inline constexpr char DS_RoadNpcLockState[] = "DS_RoadNpcLockState";
inline constexpr char DS_GameLanguageType[] = "DS_GameLanguageType";
inline constexpr char DS_GameMobileShakeState[] = "DS_GameMobileShakeState";
inline constexpr char DS_MusicState[] = "DS_MusicState";
inline constexpr char DS_SoundState[] = "DS_SoundState";
inline constexpr char DS_LandItemData[] = "DS_LandItemData";
inline constexpr char DS_CanSeedFlowerIds[] = "DS_CanSeedFlowerIds";
inline constexpr char DS_FlowerLockState[] = "DS_FlowerLockState";
inline constexpr char DS_FlowerStarLv[] = "DS_FlowerStarLv";
inline constexpr char DS_FlowerSeedingNum[] = "DS_FlowerSeedingNum";
inline constexpr char DS_ItemHaveCount[] = "DS_ItemHaveCount";
inline constexpr char DS_PlayerLvAndExp[] = "DS_PlayerLvAndExp";
inline constexpr char DS_PlayerMaxEnergyNum[] = "DS_PlayerMaxEnergyNum";
inline constexpr char DS_PlayerName[] = "DS_PlayerName";
inline constexpr char DS_PlayerHeadImg[] = "DS_PlayerHeadImg";
inline constexpr char DS_PlayerHeadKuangImg[] = "DS_PlayerHeadKuangImg";
inline constexpr char DS_PlayerSelectHeadFrame[] = "DS_PlayerSelectHeadFrame";
inline constexpr char DS_PlayerSelectHeadKuangFrame[] = "DS_PlayerSelectHeadKuangFrame";
inline constexpr char DS_BuyDiamondByAdData[] = "DS_BuyDiamondByAdData";
inline constexpr char DS_LandVideoSpeedPlantData[] = "DS_LandVideoSpeedPlantData";
inline constexpr char DS_FlowerOrderPerDayDate[] = "DS_FlowerOrderPerDayDate";
inline constexpr char DS_MarketFirstOrderTaskState[] = "DS_MarketFirstOrderTaskState";
inline constexpr char DS_VaseGoodsMakeData[] = "DS_VaseGoodsMakeData";
inline constexpr char DS_PlotDataDoneState[] = "DS_PlotDataDoneState";
inline constexpr char DS_TaskItemState[] = "DS_TaskItemState";
inline constexpr char DS_TaskItemSaveData[] = "DS_TaskItemSaveData";
inline constexpr char DS_UnlockLandTaskItemTakeState[] = "DS_UnlockLandTaskItemTakeState";
inline constexpr char DS_TimerDataDate[] = "DS_TimerDataDate";
inline constexpr char DS_BranchTaskBaseData[] = "DS_BranchTaskBaseData";
inline constexpr char DS_CurPlotId[] = "DS_CurPlotId";
inline constexpr char DS_SystemOpenState[] = "DS_SystemOpenState";
inline constexpr char DS_UnlockVaseTipState[] = "DS_UnlockVaseTipState";
inline constexpr char DS_SystemOpenAnimData[] = "DS_SystemOpenAnimData";
inline constexpr char DS_SprogGuideDoneState[] = "DS_SprogGuideDoneState";
inline constexpr char DS_CurSprogGuideId[] = "DS_CurSprogGuideId";
inline constexpr char DS_TriggerSprogGuideIdList[] = "DS_TriggerSprogGuideIdList";
inline constexpr char DS_FlowerShopVaseSaleDeskStateData[] = "DS_FlowerShopVaseSaleDeskStateData";
inline constexpr char DS_FlowerShopVaseSaleDeskVaseIdData[] = "DS_FlowerShopVaseSaleDeskVaseIdData";
inline constexpr char DS_FlowerShopVaseSaleDeskVaseCountData[] = "DS_FlowerShopVaseSaleDeskVaseCountData";
inline constexpr char DS_FlowerShopVaseSaleDeskVasePriceData[] = "DS_FlowerShopVaseSaleDeskVasePriceData";
inline constexpr char DS_WanliWellSaveData[] = "DS_WanliWellSaveData";
inline constexpr char DS_DailyTaskDateData[] = "DS_DailyTaskDateData";
inline constexpr char DS_EnergyShopData[] = "DS_EnergyShopData";
inline constexpr char DS_GoldShopData[] = "DS_GoldShopData";
inline constexpr char DS_FlowerOrderTaskFirstTasksState[] = "DS_FlowerOrderTaskFirstTasksState";
inline constexpr char DS_CultivatePenState[] = "DS_CultivatePenState";
inline constexpr char DS_PetExploreData[] = "DS_PetExploreData";
inline constexpr char DS_StoreDoubleState[] = "DS_StoreDoubleState";
inline constexpr char DS_PlayGameDaysData[] = "DS_PlayGameDaysData";
inline constexpr char DS_ShopChildSystemData[] = "DS_ShopChildSystemData";
/// The offset from UTC of the clock that wrote the save's dates, and a moment at which it had that offset.
inline constexpr char DS_TimeZoneData[] = "DS_TimeZoneData";
/// What went aside and has not yet been seen by the player, told at each start until it is: why the save file went,
/// how many entries the game kept, and where it went ("2_810_/path"); and where the logs of a crash went. The names
/// are those of saves that noted it only at a quit.
inline constexpr char DS_SetAsideAtQuit[] = "DS_SetAsideAtQuit";
inline constexpr char DS_LogsSetAsideAtQuit[] = "DS_LogsSetAsideAtQuit";

} // namespace posy::SaveDataDefine
