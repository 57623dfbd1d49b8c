/*
 * Walks the player through planting, watering and harvesting as a chain of callbacks, each of
 * which asks the land data which plot to point at next. ShowLandPlantSeedGuide comes round again
 * after each drag until no plot is empty or no seed is left, then hands over to watering, which
 * repeats in the same way and hands over to the harvest. The class keeps no progress of its own,
 * so it is a change in the plots' states that moves the lesson on. Delays and handlers hang on the
 * overlay's phase, and the lesson ends in `finished` or `failed`.
 */
#include "tasks/screens/guide/planting_lesson.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/screens/forms/land_seed_sel_form.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/guide/sprog_guide_config.h"
#include "tasks/screens/guide/guide_overlay.h"

namespace posy {
namespace {

// FirstPlot counts up to and including this id, so adding 2 makes three plots.
constexpr int kLastLandId = CommonMgr::FirstLandItemId + 2;
constexpr int kTextTapPlot = 2021001;
constexpr int kTextWater = 2021003;
constexpr int kTextHarvest = 2021005;

constexpr char kFirstSeed[] = "CanvasUI/LandSeedSelForm/ObjLandSeedSelBtns/ImgSeedSel/ObjSeedPage/BtnSeedSel1";
constexpr char kHarvestButton[] = "CanvasUI/LandHarvestForm/ObjHarvestBtns/BtnHarvest";

/// The first of the lesson's plots that is open and in that state.
std::optional<int> FirstPlot(LandPlant plantState) {
    // The lowest id wins, and a locked plot is passed over even if its state matches. With the
    // plots empty, seeded and empty, asking for Empty gives the first, and once that is sown, the
    // third.
    for (int id = CommonMgr::FirstLandItemId; id <= kLastLandId; ++id) {
        const LandStateData state = LandItemMgr::Inst().GetLandStateByLandId(id);
        if (state.LockType == LandLock::Open && state.LandPlantState == plantState)
            return id;
    }
    return std::nullopt;
}

Object& PlotView(int landId) {
    return LandItemMgr::Inst().GetLandItem(landId)->GetLandObj();
}

Vec2 PlotCenter(int landId) {
    return PlotView(landId).Child("BtnLand").WorldRect().Center();
}

// Only the first listed flower counts, since the lesson has just the one seed button to point at.
// Stock of a later flower alone gives false.
bool HasSeedToDrag() {
    const std::vector<int> flowers = LandSeedSelForm::ListedFlowerIds();
    return !flowers.empty() && FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(flowers.front()) > 0;
}

Object* FindInScene(const char* path) {
    return UIMgr::Inst().CurShowSceneObj->Find(path);
}

} // namespace

void PlantingLesson::Bind() {
    m_pOverlay = Child<GuideOverlay>("");
}

void PlantingLesson::ShowLandPlantSeedGuide() {
    // Empty plots without a seed to drag also lead on to watering, as the player could not fill
    // them now.
    if (const std::optional<int> landId = FirstPlot(LandPlant::Empty); landId && HasSeedToDrag())
        AskForTapOnPlot(*landId, "BtnLand", kTextTapPlot, [this] { ShowPlantSeedGuideSelSeed(); });
    else
        ShowPlantSeedGuideWaterGuide();
}

void PlantingLesson::ShowPlantSeedGuideSelSeed() {
    // The plot's own tap opens the picker meanwhile. Nothing is laid over the screen anew, so the seed takes a
    // press as soon as it is raised.
    m_pOverlay->Clear();
    // The seed is looked up after the pause, not before it, because its button lies in the form
    // that the tap opens.
    Delay(m_pOverlay->Phase(), 0.5f, [this] {
        const Ref<Object> seed = FindInScene(kFirstSeed);
        m_pOverlay->Await(
            seed, [this, seed] { ShowSeedDrag(*seed); }, [this] { failed(); });
    });
}

void PlantingLesson::ShowSeedDrag(Object& seed) {
    UIMgr::Inst().IsDoPlantGuide = kSeedDragGuideMode;
    // The drag passes the first empty plot and ends on the last. If the first two are sown, both
    // points are the third plot; the fallback gives the same when none is empty any more.
    m_pOverlay->ShowDrag(seed, PlotCenter(FirstPlot(LandPlant::Empty).value_or(kLastLandId)), PlotCenter(kLastLandId));
    // Losing the seed before a press is no failure here: the lesson looks at the plots again and
    // picks its next part.
    m_pOverlay->Watch(seed, [this] { ShowLandPlantSeedGuide(); });

    EventTriggerListener& relay = EventTriggerListener::Get(seed);
    relay.onDown.Add(m_pOverlay->Phase(), [this, &relay](const PointerEvent&) {
        // The picker shrinks away under the finger, so from here on only the release counts.
        m_pOverlay->Clear();
        UIMgr::Inst().IsDoPlantGuide = kSeedDragGuideMode;
        // Added within the press and after Clear, so the release is heard in the phase that now
        // holds. However many plots the drag reached, the next part follows from their states.
        relay.onUp.Add(m_pOverlay->Phase(), [this](const PointerEvent&) { ShowLandPlantSeedGuide(); });
    });
}

void PlantingLesson::ShowPlantSeedGuideWaterGuide() {
    // Each round waters one plot and looks again. A tap that leaves the plot Seeded makes the same
    // plot come up once more.
    if (const std::optional<int> landId = FirstPlot(LandPlant::Seeded))
        AskForTapOnPlot(*landId, "BtnWater", kTextWater,
                        [this] { Then(0.1f, [this] { ShowPlantSeedGuideWaterGuide(); }); });
    else
        ShowPlantSeedHavestGuide();
}

void PlantingLesson::ShowPlantSeedHavestGuide() {
    // One tap picks every plot that is ripe, so the lesson waits until none of its plots is still growing.
    if (FirstPlot(LandPlant::Watered))
        Then(0.5f, [this] { ShowPlantSeedHavestGuide(); });
    else if (const std::optional<int> landId = FirstPlot(LandPlant::Ripe))
        AskForTapOnPlot(*landId, "BtnLand", kTextHarvest,
                        [this] { Then(0.5f, [this] { ShowPlantSeedHavestGuide2(); }); });
    else
        finished();
}

// The button is looked up only now, half a second after the tap on the ripe plot.
void PlantingLesson::ShowPlantSeedHavestGuide2() {
    AskForTap(FindInScene(kHarvestButton), kTextHarvest, [this] { finished(); });
}

// The plot's button is sought once the pan is over. `tapped` is copied into the callback, but of
// `button` only the pointer is, so its text must outlive the pan, as a literal does.
void PlantingLesson::AskForTapOnPlot(int landId, const char* button, int hintId, const Action& tapped) {
    m_pOverlay->Reset(true);
    m_pOverlay->PanTo(PlotView(landId).WorldPosition(),
                      [=, this] { AskForTap(PlotView(landId).Find(button), hintId, tapped); });
}

void PlantingLesson::AskForTap(Ref<Object> target, int hintId, const Action& tapped) {
    const auto fail = [this] { failed(); };
    const auto focus = [=, this] {
        // This one row gives the hint's place for each part of the lesson, while the text comes
        // from `hintId`.
        const auto* step = SprogGuideConfigMgr::Inst().GetSprogGuideDataById(CommonMgr::LandPlantSeedGuideId);
        m_pOverlay->Focus(*target, {Tr(hintId), step->GuideDescPos});
        m_pOverlay->OnTap(*target, tapped);
        // Shares its callback with Await, so a target lost after it was focused ends the lesson
        // just as one that did not turn up.
        m_pOverlay->Watch(*target, fail);
    };
    m_pOverlay->Await(target, focus, fail);
}

void PlantingLesson::Then(float seconds, Action next) {
    m_pOverlay->Reset(true);
    Delay(m_pOverlay->Phase(), seconds, std::move(next));
}

} // namespace posy
