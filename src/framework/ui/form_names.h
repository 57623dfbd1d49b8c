/*
 * Gives each form one constant for its name, so that registering, requesting and closing can all
 * use the same text. `FormMgr` files a form under what its `GetFormName` returns and finds it
 * again by comparing strings, so a constant here opens a form only after one with that exact text
 * has been passed to `AddForm`.
 */
#pragma once

/// The names by which forms are registered and requested.
namespace posy::FormNames {

// Each string must differ from the rest. Two forms with the same name would share one entry in
// `FormMgr`, where the later `AddForm` replaces the earlier.
inline constexpr char FormName_LandSeedSelForm[] = "FormName_LandSeedSelForm";
inline constexpr char FormName_LandSpeedUpForm[] = "FormName_LandSpeedUpForm";
inline constexpr char FormName_LandHarvestForm[] = "FormName_LandHarvestForm";
inline constexpr char FormName_UnlockLandForm[] = "FormName_UnlockLandForm";
inline constexpr char FormName_FlowerOrderForm[] = "FormName_FlowerOrderForm";
inline constexpr char FormName_MarketOrderForm[] = "FormName_MarketOrderForm";
inline constexpr char FormName_WareHouseForm[] = "FormName_WareHouseForm";
// This and `FormName_GameDescForm` are separate keys. A lookup compares the whole name, so their
// likeness mixes nothing up.
inline constexpr char FormName_GameAllDescForm[] = "FormName_GameAllDescForm";
inline constexpr char FormName_AvatorForm[] = "FormName_AvatorForm";
inline constexpr char FormName_GameSetForm[] = "FormName_GameSetForm";
inline constexpr char FormName_GameLanguageSelForm[] = "FormName_GameLanguageSelForm";
inline constexpr char FormName_GameDescForm[] = "FormName_GameDescForm";
inline constexpr char FormName_GameNoticeForm[] = "FormName_GameNoticeForm";
inline constexpr char FormName_GameEmailForm[] = "FormName_GameEmailForm";
inline constexpr char FormName_FlowerShopSaleSelForm[] = "FormName_FlowerShopSaleSelForm";
inline constexpr char FormName_FlowerShopTypeMakeForm[] = "FormName_FlowerShopTypeMakeForm";
inline constexpr char FormName_FlowerShopTimeMakeForm[] = "FormName_FlowerShopTimeMakeForm";
inline constexpr char FormName_FlowerShopOrderDetailForm[] = "FormName_FlowerShopOrderDetailForm";
inline constexpr char FormName_PlayerLvUpTipForm[] = "FormName_PlayerLvUpTipForm";
inline constexpr char FormName_PlotForm[] = "FormName_PlotForm";
inline constexpr char FormName_BranchRewardSelForm[] = "FormName_BranchRewardSelForm";
inline constexpr char FormName_ExploreForm[] = "FormName_ExploreForm";
// The name that opens a form must also close it: the queue ignores a close under another name, and
// the requests behind the showing form would go on waiting.
inline constexpr char FormName_GetRewardForm[] = "FormName_GetRewardForm";
// `FormMgr` shows the guide through the form given to `SetSprogGuideForm` and a guide id, outside
// the queue, and needs no name for it.
inline constexpr char FormName_SprogGuideForm[] = "FormName_SprogGuideForm";
inline constexpr char FormName_SystemOpenAnimForm[] = "FormName_SystemOpenAnimForm";
inline constexpr char FormName_GemsShopForm[] = "FormName_GemsShopForm";
inline constexpr char FormName_ToolTipForm[] = "FormName_ToolTipForm";
inline constexpr char FormName_MainTaskInfoForm[] = "FormName_MainTaskInfoForm";
inline constexpr char FormName_TreviFountainForm[] = "FormName_TreviFountainForm";
inline constexpr char FormName_TaskCenterForm[] = "FormName_TaskCenterForm";
inline constexpr char FormName_EnergyShopForm[] = "FormName_EnergyShopForm";
inline constexpr char FormName_GoldShopForm[] = "FormName_GoldShopForm";
inline constexpr char FormName_GeneLabForm[] = "FormName_GeneLabForm";
inline constexpr char FormName_CultivateManualForm[] = "FormName_CultivateManualForm";
inline constexpr char FormName_FlowerStarUpForm[] = "FormName_FlowerStarUpForm";
inline constexpr char FormName_CultivateForm[] = "FormName_CultivateForm";
inline constexpr char FormName_CultivateUnlockPenForm[] = "FormName_CultivateUnlockPenForm";
inline constexpr char FormName_PetExploreForm[] = "FormName_PetExploreForm";
inline constexpr char FormName_StoreForm[] = "FormName_StoreForm";
inline constexpr char FormName_TestForm[] = "FormName_TestForm";

} // namespace posy::FormNames
