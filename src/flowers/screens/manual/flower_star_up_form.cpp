/*
 * Pages through the flowers of one quality and shows, for the flower in view, a lock panel, a
 * raise panel or a panel for the highest star. The page number indexes both the flower ids and the
 * cards, so the two must be filled from the same list in the same order. Arrows and swipes both
 * end in RefreshPanels, which redraws the panels but not the cards. A touch blocker covers the
 * form while it opens and while a new star is stamped.
 */
#include "flowers/screens/manual/flower_star_up_form.h"

#include "economy/screens/obj_sprites.h"
#include "flowers/screens/flower_needs.h"
#include "flowers/screens/flower_rows.h"
#include "flowers/screens/manual/flower_figures.h"
#include "framework/ui/widgets/page_view.h"
#include "runtime/ui/grid.h"

#include <algorithm>

namespace posy {
namespace {

constexpr int kStarGoodsShop = 1003;
constexpr char kLockPanel[] = "ObjContent/LockContent";
constexpr char kRaisePanel[] = "ObjContent/CanLvUpContent";
constexpr char kMaxPanel[] = "ObjContent/MaxLvContent";
constexpr char kStarUpButton[] = "ObjContent/CanLvUpContent/BtnStarUp";

} // namespace

void FlowerStarUpForm::Bind() {
    Pager().pageShown.Add(*this, [this] {
        // TurnTo sets m_nPage before it moves the pager, so its own moves are not handled twice
        // here and only swipes get through. While the form is closed, the page may not fit the
        // list.
        if (IsOpen() && Pager().GetCurentIndex() != m_nPage) {
            m_nPage = Pager().GetCurentIndex();
            RefreshPanels();
        }
    });
    OnClick("ObjContent/BtnPrevious", [this] { TurnTo(m_nPage - 1); });
    OnClick("ObjContent/BtnNext", [this] { TurnTo(m_nPage + 1); });
    Child<FlowerNeeds>(kRaisePanel).addClicked.Add(*this, [this](FlowerNeed need) { GoShopping(need.itemId); });
    OnClick(kStarUpButton, [this] { StarUp(); });
    CloseOnClick("ObjContent/BtnExit");
}

PageView& FlowerStarUpForm::Pager() const {
    return Child<PageView>("ObjContent/ScrollSeed");
}

const std::vector<int>& FlowerStarUpForm::FlowerIds() const {
    return GeneConfigMgr::Inst().GetQualityFlowerIdsByQuality(m_nShowItemQuility);
}

void FlowerStarUpForm::OnShow(const std::string& paraStr) {
    std::vector<int> fields = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    fields.resize(2);
    // Has to be set before FlowerIds is called, which looks up the list by it.
    m_nShowItemQuility = fields[1];
    const std::vector<int>& flowerIds = FlowerIds();
    // Without flowers there is no valid page, and ShownFlowerId would throw on page 0.
    if (flowerIds.empty()) {
        Close();
        return;
    }
    SetShown("ImgStopTouch", true);
    const std::string badge = ObjSprites::GetSpriteByName(fmt::format("ItemQualityTag_{}", m_nShowItemQuility));
    // The tag in the lock panel is spelled differently from the other two, and the paths must
    // match the object names.
    for (const char* path : {"LockContent/ImgQulityTag", "CanLvUpContent/ImgQualityTag", "MaxLvContent/ImgQualityTag"})
        SetSprite(fmt::format("ObjContent/{}", path), badge);
    Object& strip = Pager().Obj().Child("Viewport/Content");
    m_pItemArr.Show(strip, flowerIds, [](FlowerStarUpItemTempalte& card, int id) { card.InitData(id); });
    strip.Get<Grid>().Arrange();
    Pager().ResetPage(static_cast<int>(flowerIds.size()));
    const auto asked = std::ranges::find(flowerIds, fields[0]);
    // A flower that is not in this quality's list opens the first page.
    TurnTo(asked == flowerIds.end() ? 0 : static_cast<int>(asked - flowerIds.begin()));
}

// Does not check the range. The arrows keep to it because RefreshPanels turns them off at the
// ends: with 5 flowers, Next is off on page 4.
void FlowerStarUpForm::TurnTo(int page) {
    m_nPage = page;
    Pager().SetIndexMove(page);
    RefreshPanels();
}

void FlowerStarUpForm::RefreshPanels() const {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    const int flowerId = ShownFlowerId();
    const int starLv = flowers.GetFlowerStarLv(flowerId);
    const bool isUnlocked = flowers.IsFlowerUnlocked(flowerId);
    const bool isAtMax = starLv >= FlowerRow(flowerId).MaxLv;
    // The pager's arrows stay in place, and go off at the ends.
    SetButtonEnabled("ObjContent/BtnPrevious", m_nPage > 0);
    SetButtonEnabled("ObjContent/BtnNext", m_nPage + 1 < std::ssize(FlowerIds()));
    SetShown(kLockPanel, !isUnlocked);
    SetShown(kMaxPanel, isUnlocked && isAtMax);
    SetShown(kRaisePanel, isUnlocked && !isAtMax);
    if (!isUnlocked) {
        SetText("ObjContent/LockContent/TextUnlockLv", FlowerRow(flowerId).UnlockLv);
    } else if (isAtMax) {
        // Comparing the level with itself leaves no gain, so the plain figures are shown.
        Child<FlowerFigures>(kMaxPanel).ShowFigures(flowerId, starLv, starLv);
    } else {
        // The gains are counted from star 1, not from the star before: at star 3 they add up both
        // raises.
        Child<FlowerFigures>(kRaisePanel).ShowFigures(flowerId, 1, starLv);
        Child<FlowerNeeds>(kRaisePanel).SetNeeds(FlowerUnlockAndStarMgr::GetStarUpNeedItemAndNum(starLv));
        SetShown(kStarUpButton, flowers.IsFlowerCanStarUp(flowerId, GeneConfigMgr::kAnyQuality));
    }
}

void FlowerStarUpForm::StarUp() {
    FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    if (!flowers.TryBuyStar(ShownFlowerId()))
        return;
    SetShown("ImgStopTouch", true);
    // The level is read after the purchase, so it is the number of the new star. The panels wait
    // for the end of the stamp, and the blocker keeps the page from being turned meanwhile.
    m_pItemArr[m_nPage].ShowLvUpAnim(flowers.GetFlowerStarLv(ShownFlowerId()), [this] {
        SetShown("ImgStopTouch", false);
        RefreshPanels();
    });
}

// Item 40 for flower 12 of quality 3 gives "1003_40_FlowerStarUp_12-3". The dash keeps flower and
// quality together in one field when the text is split at underscores.
void FlowerStarUpForm::GoShopping(int itemId) {
    FormMgr::Inst().ShowSecondForm(
        FormNames::FormName_GemsShopForm,
        fmt::format("{}_{}_FlowerStarUp_{}-{}", kStarGoodsShop, itemId, ShownFlowerId(), m_nShowItemQuility));
    Close();
}

} // namespace posy
