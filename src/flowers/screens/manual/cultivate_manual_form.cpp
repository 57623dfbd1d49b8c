/*
 * Fills the flower manual, a form with a tab for each quality and a pooled list of flower cards,
 * and runs the HUD button that opens it. Showing the form takes a quality and a flower from its
 * parameter, fills the list for that quality, and only then scrolls to the flower's card, which it
 * finds by object name. Tapping a card opens the star-up form in place of this one. Whether a
 * flower is unlocked or can gain a star is asked of FlowerUnlockAndStarMgr at each drawing, and no
 * copy is kept here.
 */
#include "flowers/screens/manual/cultivate_manual_form.h"

#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "flowers/screens/flower_stars.h"
#include "framework/ui/widgets/hint_bob.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/scroll_view.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

/// The two highest qualities have no stars to gain, and no tab.
constexpr int kTabCount = 4;
constexpr char kList[] = "ObjContent/ScrollSeed";
constexpr float kHintBob = 10;
constexpr float kScrollStep = 300;

std::string TabPath(int quality) {
    return fmt::format("ObjContent/BtnType{}", quality);
}

// InitData names the cards with this and ScrollTo searches with it, so a change of format reaches
// both.
std::string CardName(int flowerId) {
    return fmt::format("FlowerItem{}", flowerId);
}

} // namespace

void CultiManualItemTemplate::Bind() {
    // Read once, before a bob has moved the hint. A later reading could catch it in mid-bob, and a
    // reused card would then bob around the wrong height.
    m_fHintRestY = Child("BtnItem/ImgStarUpTip").Position().y;
    OnClick("BtnItem", [this] { CallIfSet(m_onClick); });
}

void CultiManualItemTemplate::InitData(int flowerId, Action onClick) {
    m_onClick = std::move(onClick);
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    const ItemData& item = ItemRow(flowerId);
    const bool isUnlocked = flowers.IsFlowerUnlocked(flowerId);
    Obj().SetName(CardName(flowerId));
    SetSprite("BtnItem/ImgBg1", fmt::format("UICultivateManualItemBg_{}", item.Quality));
    SetSprite("BtnItem/ImgBg2", fmt::format("UICultivateManualItemBg1_{}", item.Quality));
    SetSprite("BtnItem/ImgFlowerIocn", item.IconSmall);
    SetText("BtnItem/TextName", item.GetName());
    Child<FlowerStars>("BtnItem").ShowFlower(flowerId);
    SetShown("BtnItem/ImgMaxBg", isUnlocked && flowers.GetFlowerStarLv(flowerId) >= FlowerRow(flowerId).MaxLv);
    Object& hint = Child("BtnItem/ImgStarUpTip");
    // A reused card may still carry the bob of the flower it showed before.
    KillTweens(hint);
    hint.SetActive(isUnlocked && flowers.IsFlowerCanStarUp(flowerId, item.Quality));
    if (hint.IsActive())
        StartHintBob(hint, m_fHintRestY, kHintBob);
    SetShown("BtnItem/ImgLockBg", !isUnlocked);
}

void CultivateManualForm::Bind() {
    for (int quality = 1; quality <= kTabCount; ++quality)
        OnClick(TabPath(quality), [this, quality] { ShowTab(quality); });
    CloseOnClick("ObjContent/BtnExit");
}

void CultivateManualForm::OnShow(const std::string& paraStr) {
    std::vector<int> fields = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    // Missing fields become 0. So "3" opens tab 3 without scrolling, and a quality below 1 opens
    // tab 1.
    fields.resize(2);
    for (int quality = 1; quality <= kTabCount; ++quality)
        SetShown(TabPath(quality) + "/ImgTagRedDot", FlowerUnlockAndStarMgr::Inst().IsHaveCanStarUpSeed(quality));
    ShowTab(std::max(fields[0], 1));
    // Has to follow ShowTab, which creates and arranges the cards and sends the list back to its
    // start.
    ScrollTo(fields[1]);
}

void CultivateManualForm::ShowTab(int quality) {
    for (int tab = 1; tab <= kTabCount; ++tab) {
        // The button of the open tab is off, so a tap on it cannot rebuild the list and lose the
        // scroll position.
        SetButtonEnabled(TabPath(tab), tab != quality);
        SetShown(TabPath(tab) + "/ImgSelected", tab == quality);
    }
    ScrollView& list = Child<ScrollView>(kList);
    m_pSeedItmeArr.Show(list.Content(), GeneConfigMgr::Inst().GetQualityFlowerIdsByQuality(quality),
                        [&](CultiManualItemTemplate& card, int flowerId) {
                            // The click handler outlives this call, so it copies the flower and
                            // the quality, while the outer lambda may refer to them.
                            card.InitData(flowerId, [this, flowerId, quality] {
                                // Flower first, then quality: flower 12 of quality 3 gives "12_3".
                                // This form's own parameter has them the other way round.
                                FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerStarUpForm,
                                                               fmt::format("{}_{}", flowerId, quality));
                                Close();
                            });
                        });
    // Positions are final only after this, and ScrollTo reads them.
    list.Content().Get<Grid>().Arrange();
    list.ScrollToStart();
}

void CultivateManualForm::ScrollTo(int flowerId) const {
    if (flowerId == 0)
        return;
    ScrollView& list = Child<ScrollView>(kList);
    // In the list's own units: the form is still scaled as its closing left it. The list moves in steps of 300 until
    // the card is no lower than the middle of the view.
    const Object* card = list.Content().Find(CardName(flowerId));
    // Cards further down have a lower y. In a view 1000 high, a card at -1250 goes to -950, -650
    // and -350, which is above -500, so the offset is 900. A flower without a card counts as 0 and
    // leaves the list at its start.
    float y = card ? card->Position().y : 0;
    float offset = 0;
    while (y < -list.Obj().Size().y / 2) {
        y += kScrollStep;
        offset += kScrollStep;
    }
    list.SetContentPosition({list.ContentPosition().x, offset});
}

void MenuBtnCultivateManual::Bind() {
    OnClick("", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_CultivateManualForm, "1_0"); });
    FlowerUnlockAndStarMgr::Inst().cultivateManualOpened.Add(*this, [this] { Refresh(); });
    FlowerUnlockAndStarMgr::Inst().starUpHintChanged.Add(*this, [this] { Refresh(); });
    // The signals tell only of later changes, so the first state is drawn here.
    Refresh();
}

void MenuBtnCultivateManual::Refresh() const {
    Obj().SetActive(SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::CultivateManual));
    SetShown("ImgStarUpTip", FlowerUnlockAndStarMgr::Inst().IsHaveCanStarUpSeed(GeneConfigMgr::kAnyQuality));
}

} // namespace posy
