/*
 * Draws one greenhouse pen from the state that FlowerCultivateMgr holds for it, and plays the
 * effects of planting, harvest and unlocking. The events lead to RefreshUIShow, which reads that
 * state afresh and sets the parts anew, whatever was shown before. InitData has to come first, as
 * it says which pen to read.
 */
#include "flowers/screens/greenhouse/cultivate_pen_item.h"

#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "framework/ui/widgets/countdown_text.h"
#include "framework/ui/widgets/hint_bob.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr float kFlowerBob = 15;

} // namespace

void CultivatePenItem::Bind() {
    // Read before the flower first bobs, so that each later bob starts from the same height.
    m_fFlowerRestY = Child("ImgFlower").Position().y;
}

void CultivatePenItem::InitData(int penIndex, bool isJustUnlocked) {
    m_nPenItemIndex = penIndex;
    m_bIsJustUnlocked = isJustUnlocked;
    SetShown("EffectUnlock", false);
    RefreshUIShow();
}

void CultivatePenItem::RefreshUIShow() {
    const FlowerCultivateMgr& greenhouse = FlowerCultivateMgr::Inst();
    const CultivatePenStateStruct pen = greenhouse.GetCultivatePenStateByPenIndex(m_nPenItemIndex);
    // The rules already count a just unlocked pen as open. Here it is drawn locked, with its plant
    // state taken as empty, until PlayUnlockEffect clears the flag.
    const bool isOpen = pen.PenLockState == PenLock::Unlocked && !m_bIsJustUnlocked;
    const PenPlant state = isOpen ? pen.PenPlantState : PenPlant::Empty;
    KillTweens(Child("ImgDropSeed"));
    SetShown("ImgDropSeed", false);
    SetShown("ImgLockPen", !isOpen);
    SetShown("ImgPen", isOpen);
    for (const char* path : {"ImgNumBg", "ImgNameBg"})
        SetShown(path, state != PenPlant::Empty);
    for (const char* path : {"ImgPlant", "ImgTimeBg"})
        SetShown(path, state == PenPlant::Growing);
    ShowDoneFlower(state == PenPlant::Done);
    if (state != PenPlant::Empty) {
        const int flowerId = pen.PlantSeedId;
        // The star level is the one kept with the batch, not the flower's present one, so a star
        // gained while it grows does not change the number shown.
        const auto* batch =
            CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, pen.PlantSeedStarLv);
        SetText("ImgNumBg/TextNum", batch->CultivateMaxNum);
        SetText("ImgNameBg/TextName", ItemRow(flowerId).GetName());
        SetSprite("ImgPlant", FlowerRow(flowerId).PlantImg3);
        SetSprite("ImgFlower", ItemRow(flowerId).IconSmall);
    }
    // Goes through the event handler so that a refresh also raises timeChanged, and the form
    // rechecks its price.
    OnTimeUpdateCall(greenhouse.GetPenSecondsLeft(m_nPenItemIndex));
}

void CultivatePenItem::ShowDoneFlower(bool isDone) {
    Object& flower = Child("ImgFlower");
    if (!isDone) {
        KillTweens(flower);
        // Refreshes can come repeatedly while the pen is done; the flag lets only the first one
        // start the bob.
        m_bIsDoFlowerAnim = false;
    } else if (!std::exchange(m_bIsDoFlowerAnim, true)) {
        StartHintBob(flower, m_fFlowerRestY, kFlowerBob);
    }
    flower.SetActive(isDone);
}

void CultivatePenItem::OnTimeUpdateCall(int lastTime) {
    SetText("ImgTimeBg/TextTime", HoursMinutesAndSeconds(lastTime));
    timeChanged();
}

// The seed pops up, settles and falls for 0.2 + 0.1 + 0.1 + 0.3 = 0.7 seconds. Only when it lands
// does the pen turn to its growing look.
void CultivatePenItem::OnPlantCall() {
    Object& seed = Child("ImgDropSeed");
    KillTweens(seed);
    seed.SetPosition({0, 100});
    seed.SetScale(0);
    seed.Show();
    Animate(seed).ScaleTo(1.2f, 0.2f).ScaleTo(1, 0.1f).Wait(0.1f).MoveTo({0, 0}, 0.3f, Ease::Linear).Call([this] {
        RefreshUIShow();
        PlaySound(SoundType::action_plant);
    });
}

void CultivatePenItem::OnHarvestCall() {
    RefreshUIShow();
    PlaySound(SoundType::PlantHarvest);
}

void CultivatePenItem::PlayUnlockEffect() {
    // The flag has to fall before the refresh below, which would otherwise draw the pen locked
    // again. It also makes this a no-op for the other pens.
    if (!std::exchange(m_bIsJustUnlocked, false))
        return;
    SetShown("EffectUnlock", true);
    Child<Particles>("EffectUnlock").Play();
    RefreshUIShow();
    Delay(*this, 1, [this] { SetShown("EffectUnlock", false); });
    PlaySound(SoundType::CultivatePenUnlock);
}

} // namespace posy
