/*
 * Draws one plot from the state that LandItemMgr holds, and turns taps and dragged seeds into
 * forms or requests to that manager. The state is read afresh through State() at each use, not
 * kept here. RefreshLandShow redraws the whole plot from it, while the calls for seeding,
 * watering, harvest and unlocking add their animations. A timed change of the plant or its water
 * tag lives in m_stageAnim, which must be killed before another stage is drawn.
 */
#include "land/screens/plots/land_item.h"

#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/ui/form_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/screens/forms/land_harvest_form.h"
#include "land/screens/plots/harvested_flower.h"
#include "land/screens/plots/obj_land_water.h"
#include "land/screens/plots/obj_sel_seed_col_land.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/ui/button.h"
#include "runtime/ui/trigger.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

constexpr float kWaterTagDropHeight = 100;
constexpr float kWaterTagDropSeconds = 0.5f;
constexpr float kSecondsToBud = 2;
/// A plant starts its sway after a whole number of hundredths of a second, under 2 s.
constexpr int kSwayOffsetSteps = 200;
/// A harvested flower rises after a whole number of milliseconds, under 0.2 s.
constexpr int kHarvestDelaySteps = 200;
constexpr Vec2 kExpTipStart{0, 25};
constexpr Vec2 kExpTipEnd{0, 200};
constexpr float kExpTipSeconds = 1;

// The id must be in the config, as the result is dereferenced at once.
const CultivateDate& Crop(int cultivateId) {
    return *CultivateConfigMgr::Inst().GetCultivateDateByCultivateId(cultivateId);
}

// Level, gold and task must all be met; when there is no unlock task, the first two decide.
bool MeetsUnlockNeeds(int landId) {
    const LandLvUpData& row = *LandLvUpConfigMgr::Inst().GetLandLvUpDataInListById(landId);
    const TaskPtr& task = LandUnlockTaskMgr::Inst().GetTaskItem();
    return PlayerMgr::Inst().PlayerLv() >= row.UnlockLv && PlayerMgr::Inst().GetPlayerGoldCount() >= row.UnlockCost &&
           (!task || task->IsTaskMeetNeedCondition());
}

/// Each source of energy is pointed out once, and one at a time.
void GuideToMoreEnergy() {
    const SystemOpenMgr& features = SystemOpenMgr::Inst();
    // The well goes first. Its state is set as soon as its guide is shown, so the next shortage
    // can move on to the energy shop.
    if (!WanliWellMgr::Inst().GetSprogGuideDoneState() && features.IsSystemOpened(SystemTypeEnum::WanliWell)) {
        SprogGuideMgr::Inst().ShowSprogGuideUI(CommonMgr::WanliWellSprogGuideId);
        WanliWellMgr::Inst().SetSprogGuideDoneState(1);
    } else if (!EnergyShopMgr::Inst().GetEnergyShopGuideDoneState() &&
               features.IsSystemOpened(SystemTypeEnum::EnergyShop)) {
        SprogGuideMgr::Inst().ShowSprogGuideUI(CommonMgr::EnergyShopSprogGuideId);
        EnergyShopMgr::Inst().SetEnergyShopGuideDoneState(1);
    }
}

} // namespace

void LandItem::Configure(const Fields& settings) {
    // The layout counts from 1, so plot 1 gets FirstLandItemId itself and plot 2 the id after it.
    m_nLandId = CommonMgr::FirstLandItemId + settings.Get<int>("value") - 1;
    // Seeded by the id, each plot draws a sequence of its own.
    m_random.Seed(m_nLandId);
}

void LandItem::Bind() {
    // Read before any animation moves the tag; the refresh and the drop both bring it back here.
    m_pWaterResPos = Child("SpriteWater").Position();
    m_pHarvestedFlower = Child<HarvestedFlower>("ObjGetFlower");
    OnClick("BtnLand", [this] { OnBtnLandClick(); });
    OnClick("BtnPlant", [this] { OnBtnLandClick(); });
    OnClick("BtnWater", [this] { OnBtnWaterClick(); });
    BindTip("TextUnloclTip", "AfterUnlockTipShowAnimCall");
    BindTip("ObjUseEnergyTip", "AfterUseEnergyAnimShow");
    BindTip("ObjEnergyNotEnoughTip", "AfterEnergyNotEnoughAnimShow", [this] { SetLandTappable(true); });

    LandItemMgr::Inst().AddLandItem(m_nLandId, this);
    LandUnlockTaskMgr::Inst().unlockConditionChanged.Add(*this, [this](int landId) {
        // A plot that shows neither tag was not next in line at its last refresh, so the event has
        // nothing to change on it.
        if (landId == m_nLandId && (Child("UnlockTag").IsActive() || Child("UnlockTag1").IsActive()))
            RefreshUnlockTag();
    });
    RefreshLandShow();
}

// Each tip has an animator of its own, so that none cuts another short.
void LandItem::BindTip(std::string_view path, std::string endEvent, Action atEnd) {
    Child<Animator>(path).OnEvent(*this, std::move(endEvent), [this, path, atEnd] {
        Child(path).Hide();
        CallIfSet(atEnd);
    });
}

void LandItem::ShowTip(std::string_view path, std::string_view clip) const {
    Child(path).Show();
    Child<Animator>(path).Play(clip);
}

// Its particles stop by themselves; it stays shown until it plays again.
void LandItem::PlayEffect(std::string_view path) const {
    Object& effect = Child(path);
    effect.Hide();
    effect.Show(); // Which starts every emitter at and below it.
}

void LandItem::RefreshLandShow() {
    const LandStateData state = State();
    const bool isOpen = state.LockType == LandLock::Open;
    // A locked plot counts as empty whatever its plant state says, so it shows no plant and no
    // water.
    const LandPlant plant = isOpen ? state.LandPlantState : LandPlant::Empty;
    // A pending callback would otherwise change the plot after this redraw, for instance by
    // putting a bud on a plot that is now empty.
    m_stageAnim.Kill();

    SetShown("SpriteLand", isOpen);
    SetShown("SpriteLockLand", !isOpen);
    SetShown("SpriteWater", plant == LandPlant::Seeded);
    // A drop that was killed halfway leaves the tag in the air.
    Child("SpriteWater").SetPosition(m_pWaterResPos);
    SetShown("BtnWater", plant == LandPlant::Seeded);
    // Relies on the order of LandPlant: Regrowing and what follows it can be tapped on the plant.
    SetShown("BtnPlant", plant >= LandPlant::Regrowing);
    // Locked plots count as empty here too, which lets a dragged seed reach them and bring up the
    // unlock tip in OnSelSeedCol.
    Child<Trigger>("").SetEnabled(plant == LandPlant::Empty);
    RefreshUnlockTag();

    // Indexed by LandPlant, so the entries must keep the order of its values. Seeded and Watered
    // both give a sprout.
    constexpr Growth kGrowthOfState[] = {Growth::None, Growth::Sprout, Growth::Sprout, Growth::Bud, Growth::Bloom};
    ShowPlant(kGrowthOfState[static_cast<int>(plant)]);
}

// At most one of the two tags shows: one while a need is still open, the other once all are met. A
// plot that is not next in line shows neither.
void LandItem::RefreshUnlockTag() const {
    const bool isReady = IsNextToUnlock() && MeetsUnlockNeeds(m_nLandId);
    SetShown("UnlockTag", IsNextToUnlock() && !isReady);
    SetShown("UnlockTag1", isReady);
    // Its sparkle starts again at each look, as the player's level or gold or the task moves on.
    SetShown("EffectCanUnlock", false);
    if (isReady)
        PlayEffect("EffectCanUnlock");
}

void LandItem::ShowPlant(Growth growth) {
    auto& plant = Child<Skeleton>("SkeletonFlower");
    plant.SetActive(growth != Growth::None);
    // Leaves before the crop is looked up, since an empty plot has none to show.
    if (growth == Growth::None)
        return;

    const GeneData& flower = *GeneConfigMgr::Inst().GetGeneDataByFlowerId(Crop(State().LandFlowerCultivateId).FlowerId);
    plant.SetSlotPicture("kuang1", flower.PlantImg1);
    plant.SetSlotPicture("kuang2", flower.PlantImg2);
    plant.SetSlotPicture("kuang3", flower.PlantImg3);
    // The enum's value is part of the name: Sprout plays "a1", Bud "a2" and Bloom "a3". Reordering
    // Growth would change the animations.
    const std::string sway = "a" + std::to_string(static_cast<int>(growth));
    plant.Play(sway);
    // A draw of 137 gives 1.37 s, so that neighbouring plants do not sway in step.
    plant.Queue(sway, true, m_random.Int(0, kSwayOffsetSteps) / 100.f);
    if (growth == Growth::Bloom)
        PlayEffect("EffectPlantOver1");
}

void LandItem::OnBtnLandClick() {
    const LandStateData state = State();
    const auto open = [this](std::string_view form) {
        FormMgr::Inst().ShowSecondForm(form, std::to_string(m_nLandId));
    };
    // Locked plots are handled before the plant state is looked at; only the next one in line
    // opens a form.
    if (state.LockType == LandLock::Locked) {
        if (IsNextToUnlock())
            open(FormNames::FormName_UnlockLandForm);
        return;
    }
    switch (state.LandPlantState) {
    case LandPlant::Empty: open(FormNames::FormName_LandSeedSelForm); break;
    case LandPlant::Seeded: OnBtnWaterClick(); break;
    case LandPlant::Watered: break;
    case LandPlant::Regrowing: open(FormNames::FormName_LandSpeedUpForm); break;
    case LandPlant::Ripe: LandHarvestForm::ShowAt(Obj().WorldPosition()); break;
    }
}

void LandItem::OnBtnWaterClick() {
    // BtnWater calls this directly, without the check that OnBtnLandClick makes, so the state is
    // tested here.
    if (State().LandPlantState != LandPlant::Seeded)
        return;
    if (LandItemMgr::Inst().WaterWithEnergy(m_nLandId))
        ShowTip("ObjUseEnergyTip", "LandItemUseEnergyTipShowAnim");
    else
        ShowEnergyShortage();
}

// The plot takes no tap until the shortage's tip has played, a moment before the can goes and the plot shows again.
void LandItem::ShowEnergyShortage() {
    SetWateringShown(false);
    SetLandTappable(false);
    // The timer that runs this callback belongs to the can, not to the plot, so WhileAlive ties it
    // to the plot's life.
    ObjLandWater::TakeFor(Obj()).PlayShakeAnim(WhileAlive(*this, [this] { SetWateringShown(true); }));
    ShowTip("ObjEnergyNotEnoughTip", "LandItemEnergyNotEnoughTipShowAnim");
    PlaySound(SoundType::tips_qipao);
    GuideToMoreEnergy();
}

void LandItem::SetLandTappable(bool tappable) const {
    Child<Button>("BtnLand").SetInteractable(tappable);
}

void LandItem::SetWateringShown(bool shown) const {
    SetShown("BtnLand", shown);
    // The state is read again because it may have changed while the can was shaking; a plot that
    // no longer wants water must not get the button back.
    SetShown("BtnWater", shown && State().LandPlantState == LandPlant::Seeded);
}

void LandItem::OnLandBeSeededCall() {
    // Comes first: it kills the old stage animation and puts the tag in its resting place, both of
    // which would undo the drop if done later.
    RefreshLandShow();
    SetShown("BtnWater", false);
    Object& tag = Child("SpriteWater");
    tag.SetPosition(m_pWaterResPos + Vec2{0, kWaterTagDropHeight});
    // The tag falls 100 units in 0.5 s, and the water button stays hidden until it has landed.
    m_stageAnim =
        Animate(tag).MoveTo(m_pWaterResPos, kWaterTagDropSeconds).Call([this] { SetShown("BtnWater", true); });
}

// Does not redraw the plot, so the sprout stays in place under the can. The bud replaces it after
// 2 s, while the can, which plays for 3 s, is still there.
void LandItem::OnLandPlantBeWaterCall() {
    ObjLandWater::TakeFor(Obj()).PlayWaterAnim();
    m_stageAnim.Kill();
    SetShown("SpriteWater", false);
    SetShown("BtnWater", false);
    m_stageAnim = Delay(*this, kSecondsToBud, [this] { ShowPlant(Growth::Bud); });
}

void LandItem::ShowHarvest(int flowerCultivateId, int addExp) {
    // The crop comes from the argument and not from State(), so the flight does not depend on what
    // the plot holds now.
    const CultivateDate& crop = Crop(flowerCultivateId);
    m_pHarvestedFlower->FlyToWareHouse(crop.FlowerId, crop.HarvestNum, m_random.Int(0, kHarvestDelaySteps) * 0.001f);
    RiseExpTip(addExp);
}

void LandItem::RiseExpTip(int addExp) const {
    Object& tip = Child("ObjAddExpTip");
    // Without this, an earlier rise would go on moving the tip and hide it before the new one is
    // over.
    KillTweens(tip);
    SetText("ObjAddExpTip/TextAddExpNum", "+" + std::to_string(addExp));
    tip.SetPosition(kExpTipStart);
    tip.Show();
    Animate(tip).MoveTo(kExpTipEnd, kExpTipSeconds).Call([&tip] { tip.Hide(); });
}

void LandItem::OnLandUnlockCall() {
    PlayEffect("EffectUnlock");
    RefreshLandShow();
    PlaySound(SoundType::CultivatePenUnlock);
}

void LandItem::OnSelSeedCol(int flowerId) {
    if (State().LockType == LandLock::Locked) {
        // A seed dragged in and out again does not restart a tip that is still playing.
        if (!Child("TextUnloclTip").IsActive())
            ShowTip("TextUnloclTip", "LandUnlockTipShowAnim");
    } else if (CheckSeedlingsOrToast(flowerId)) {
        LandItemMgr::Inst().PlantSeedling(m_nLandId, flowerId);
    }
}

} // namespace posy
