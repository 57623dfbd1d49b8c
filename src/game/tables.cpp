/*
 * Loads the configuration tables in one fixed sequence. Each Load call pairs a resource path with
 * the setter of the config manager that receives the rows. The order of the calls is the order of
 * dependence, since a setter may look things up only in tables that are already in place. One last
 * step lets the gene tables finish their setup once everything has been loaded.
 */
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_lv_up_config_mgr.h"
#include "economy/rules/portrait_config.h"
#include "economy/rules/shops/recharge_config_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "economy/rules/trevi_fountain_config_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/pet_explore_config_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flowerpot_config_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/audio/sound_config.h"
#include "framework/data/config_mgr.h"
#include "framework/data/language.h"
#include "framework/platform/analytics_config.h"
#include "framework/ui/pool_config.h"
#include "game/assembly.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/rules/reserved_tables.h"
#include "shop/rules/orders/treasure_box_config.h"
#include "shop/rules/vase_config.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/guide/sprog_guide_config.h"
#include "tasks/rules/guide/task_guide_config.h"
#include "tasks/rules/story/npc_config.h"
#include "tasks/rules/story/plot_config.h"
#include "tasks/rules/task_config.h"

namespace posy {

// A table may use those above it while it loads, and none below.
void ReadTables() {
    // A new table goes below those its setter reads and above those that read it. For example,
    // VaseGoods may look up Vase and ItemConfig, but ItemConfig may look up neither of the other
    // two.
    ConfigMgr::Load("Config/AdjustData", &AdjustConfigMgr::SetAdjustDataList);
    ConfigMgr::Load("Config/Cultivation", &CultivateConfigMgr::SetCultivateDateList);
    ConfigMgr::Load("Config/KuvData", &KuvConfigMgr::SetKuvDataList);
    ConfigMgr::Load("Config/PetExplore", &PetExploreConfigMgr::SetExploreDataList);
    ConfigMgr::Load("Config/Exploreseed", &ExploreseedConfigMgr::SetExploreseedDataList);
    // Only takes in the rows; the rest of the gene setup waits for InitData at the end.
    ConfigMgr::Load("Config/GeneLab", &GeneConfigMgr::SetGeneDataList);
    ConfigMgr::Load("Config/SprogGuide", &SprogGuideConfigMgr::SetSprogGuideDataList);
    ConfigMgr::Load("Config/HeadFrame", &HeadFrameConfigMgr::SetHeadFrameDataList);
    // The setter has the same name as the one above but belongs to another class, so the two
    // tables stay separate.
    ConfigMgr::Load("Config/HeadKuang", &HeadKuangConfigMgr::SetHeadFrameDataList);
    // Items can be looked up by the tables from here on, but not by the guide, exploration and
    // gene tables above.
    ConfigMgr::Load("Config/ItemConfig", &ItemConfigMgr::SetItemDataList);
    ConfigMgr::Load("Config/LandBlank", &LandBlankConfigMgr::SetLandBlankDataList);
    ConfigMgr::Load("Config/SpecialProduce", &SpecialProduceConfigMgr::SetSpecialProduceDataList);
    ConfigMgr::Load("Config/LandLvUp", &LandLvUpConfigMgr::SetLandLvUpDataList);
    // The path is a shared constant, unlike the literals around it. Texts can be looked up in this
    // table only from here on, so a setter above, such as that of ItemConfig, must not ask for a
    // translated name while it loads.
    ConfigMgr::Load(kLanguageTable, &LanguageConfigMgr::SetLanguageDataList);
    ConfigMgr::Load("Config/NPCData", &NpcConfigMgr::SetNpcDataList);
    ConfigMgr::Load("Config/NPCintr", &NpcCintrConfigMgr::SetNpcCintrDataList);
    ConfigMgr::Load("Config/PlayerLvUp", &PlayerLvUpConfigMgr::SetPlayerLvUpDataList);
    ConfigMgr::Load("Config/PlotData", &PlotConfigMgr::SetPlotDataList);
    // The path is spelled differently from the class. It has to match the name of the resource, so
    // the two cannot be brought into line by changing the string alone.
    ConfigMgr::Load("Config/PlotSence", &PlotSceneConfigMgr::SetPlotSceneDataList);
    ConfigMgr::Load("Config/PlotDialog", &PlotDialogConfigMgr::SetPlotDialogDataList);
    ConfigMgr::Load("Config/PlotConversation", &PlotConversationConfigMgr::SetPlotConversationDataList);
    // The pool and path tables come late, so no setter above this line may depend on them.
    ConfigMgr::Load("Config/PoolObjects", &PoolObjectConfigMgr::SetPoolObjectDataList);
    ConfigMgr::Load("Config/ResourcesPath", &ResourcePathConfigMgr::SetResourcePathDataList);
    ConfigMgr::Load("Config/Sound", &SoundConfigMgr::SetSoundDataList);
    ConfigMgr::Load("Config/Vase", &VaseConfigMgr::SetVaseDataList);
    ConfigMgr::Load("Config/VaseGoods", &VaseGoodsConfigMgr::SetVaseGoodsDataList);
    ConfigMgr::Load("Config/TreasureBox", &TreasureBoxConfigMgr::SetTreasureBoxDataList);
    ConfigMgr::Load("Config/Recharge", &RechargeConfigMgr::SetRechargeDataList);
    ConfigMgr::Load("Config/SystemOpen", &SystemOpenConfigMgr::SetSystemOpenDataList);
    ConfigMgr::Load("Config/TaskConfig", &TaskConfigMgr::SetTaskItemDataList);
    ConfigMgr::Load("Config/ShopConfig", &ShopConfigMgr::SetShopConfigDataList);
    ConfigMgr::Load("Config/ShopGroup", &ShopGroupConfigMgr::SetShopGroupDataList);
    ConfigMgr::Load("Config/TreviFountain", &TreviFountainConfigMgr::SetTreviFountainDataList);
    ConfigMgr::Load("Config/TaskGuide", &TaskGuideConfigMgr::SetTaskGuideDataList);
    ConfigMgr::Load("Config/Flowerpot", &FlowerpotConfigMgr::SetFlowerpotDataList);
    // Every table is loaded by now, so this step may use those that come after GeneLab, which the
    // gene setter could not.
    GeneConfigMgr::Inst().InitData();
}

} // namespace posy
