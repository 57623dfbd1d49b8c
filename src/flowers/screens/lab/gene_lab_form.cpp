/*
 * Shows the flowers that can be unlocked on a shelf, with the price of the selected one, and sells
 * it. Everything on the screen is drawn by Select, which fetches the list anew, so it serves for
 * opening, for a tap on the shelf and for the moment after a purchase. Unlock buys and plays the
 * bloom, then hands back to Select. A missing need leads off to the place where it can be had.
 */
#include "flowers/screens/lab/gene_lab_form.h"

#include "economy/rules/player_mgr.h"
#include "flowers/screens/flower_needs.h"
#include "flowers/screens/flower_rows.h"
#include "framework/data/language.h"
#include "framework/platform/ad_mgr.h"
#include "framework/ui/toast.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "runtime/render/text.h"
#include "runtime/ui/scroll_view.h"
#include "tasks/screens/guide/task_guide_mgr.h"

namespace posy {
namespace {

constexpr int kGoldShortText = 2021006;
constexpr int kNeedsShortText = 2021007;
constexpr int kLabGoodsShop = 1001;
constexpr float kBloomSeconds = 1.8f;
constexpr Color kPriceColor{0.55f, 0.41f, 0.24f};
constexpr Color kShortPriceColor{0.96f, 0.23f, 0.42f};

constexpr char kNeeds[] = "ObjContent/UnlockItemConditons";
constexpr char kShelf[] = "ObjContent/ScrollSeedShow";
constexpr char kCover[] = "ObjContent/SelSeedShow/SkeletonCover";
constexpr char kBloom[] = "ObjContent/SelSeedShow/SkeletonEffect";

} // namespace

void GeneLabUnlockSeedTemplate::Bind() {
    OnClick("BtnItem", [this] { CallIfSet(m_onClick); });
}

void GeneLabUnlockSeedTemplate::InitData(int flowerId, bool isSelected, Action onClick) {
    m_onClick = std::move(onClick);
    Obj().SetName(fmt::format("GeneLabFlowerSeedItem{}", flowerId));
    SetSprite("BtnItem/ImgSeedIcon", ItemRow(flowerId).IconSmall);
    SetText("BtnItem/TextSeedName", ItemRow(flowerId).GetName());
    SetShown("BtnItem/ImgSelTag", isSelected);
    SetShown("BtnItem/ImgCanUnlockTag", FlowerUnlockAndStarMgr::FlowerSeedIsMeetUnlockConditon(flowerId));
}

void GeneLabForm::Bind() {
    Child<FlowerNeeds>(kNeeds).addClicked.Add(*this, [this](FlowerNeed need) { LeadToSourceOf(need); });
    OnClick("ObjContent/BtnUnlock1", [this] { Unlock(); });
    // This button stands in for the first while the flower cannot be unlocked. Short gold is named
    // first; any other obstacle gets the second text.
    OnClick("ObjContent/BtnUnlock2", [this] { ShowToast(Tr(IsGoldShort() ? kGoldShortText : kNeedsShortText)); });
    CloseOnClick("ObjContent/BtnExit");
}

void GeneLabForm::RefreshUIShow() {
    Select(0);
    Child<ScrollView>(kShelf).ScrollToStart();
}

void GeneLabForm::Select(std::size_t index) {
    const std::vector<int>& flowerIds = FlowerUnlockAndStarMgr::Inst().GetCanUnlockFlowerIds();
    const bool hasFlower = !flowerIds.empty();
    // The list may have shrunk since the index was taken: index 4 with four flowers left becomes
    // 3. An empty list is kept apart because its unsigned size minus 1 would wrap round to a huge
    // number.
    m_nSelShowSeedIndex = hasFlower ? std::min(index, flowerIds.size() - 1) : 0;
    m_nSelShowSeedId = hasFlower ? flowerIds[m_nSelShowSeedIndex] : 0;
    m_pUnlockSeedArr.Resize(Child<ScrollView>(kShelf).Content(), flowerIds.size());
    // The cells remember a place on the shelf, not a flower, so they are set up again whenever the
    // list is read.
    for (std::size_t i = 0; i < flowerIds.size(); ++i)
        m_pUnlockSeedArr[i].InitData(flowerIds[i], i == m_nSelShowSeedIndex, [this, i] { Select(i); });

    // Ends what Unlock began: the bloom goes, touches are let through again and the cover returns
    // to its idle pose.
    KillTweens(Child(kBloom));
    SetShown(kBloom, false);
    SetShown("ImgStopTouch", false);
    Child<Skeleton>(kCover).Play("idle");
    // Without a flower there is no item row to ask, so quality 1 stands in.
    SetSprite("ObjContent/SelSeedShow/ImgSelSedBg",
              fmt::format("UIGeneLabSeedBg_{}", hasFlower ? ItemRow(m_nSelShowSeedId).Quality : 1));
    for (const char* path : {"ImgNameBg", "TextSeedName", "SelSeedShow/ImgSelSeedIcon", "UnlockLvAndGoldConditions"})
        Content().Child(path).SetActive(hasFlower);
    SetShown("ObjContent/TextNoSeedTip", !hasFlower);

    const bool canUnlock = FlowerUnlockAndStarMgr::FlowerSeedIsMeetUnlockConditon(m_nSelShowSeedId);
    SetShown("ObjContent/BtnUnlock1", canUnlock);
    SetShown("ObjContent/BtnUnlock2", !canUnlock);
    // Its tap looks up the selected flower's price, which needs a real flower.
    SetButtonEnabled("ObjContent/BtnUnlock2", hasFlower);
    if (hasFlower) {
        ShowDetail(FlowerRow(m_nSelShowSeedId));
    } else {
        // Clears the cells that the last flower may have left filled.
        Child<FlowerNeeds>(kNeeds).SetNeeds({});
    }
}

void GeneLabForm::ShowDetail(const GeneData& flower) const {
    SetText("ObjContent/TextSeedName", flower.GetName());
    SetSprite("ObjContent/SelSeedShow/ImgSelSeedIcon", ItemRow(flower.FlowerId).IconSmall);
    SetText("ObjContent/UnlockLvAndGoldConditions/TextLv", flower.UnlockLv);
    Text& price = Child<Text>("ObjContent/UnlockLvAndGoldConditions/TextGold");
    price.Set(flower.UnlockCost);
    price.SetColor(IsGoldShort() ? kShortPriceColor : kPriceColor);
    Child<FlowerNeeds>(kNeeds).SetNeeds(FlowerUnlockAndStarMgr::GetUnlockNeeds(flower));
}

// Gold equal to the price is enough: 500 held against a cost of 500 is not short.
bool GeneLabForm::IsGoldShort() const {
    return PlayerMgr::Inst().GetPlayerGoldCount() < FlowerRow(m_nSelShowSeedId).UnlockCost;
}

// A refused purchase leaves the screen as it was. After a successful one touches are blocked until
// Select runs again, so nothing else can be chosen during the bloom.
void GeneLabForm::Unlock() {
    if (!FlowerUnlockAndStarMgr::Inst().TryBuyFlower(m_nSelShowSeedId))
        return;
    SetShown("ImgStopTouch", true);
    Child<Skeleton>(kCover).Play("animation2");
    SetShown(kBloom, true);
    Child<Skeleton>(kBloom).Play("animation");
    // The index is kept, not the flower: if the one just bought has left the list, its neighbour
    // moves into the selection.
    Delay(Child(kBloom), kBloomSeconds, [this] { Select(m_nSelShowSeedIndex); });
    PlaySound(SoundType::FlowerUnlock);
    ADMgr::Inst().ShowInterstitial();
}

// Seedlings lead to the greenhouse, flowers to planting and other items to the shop. A seedling
// need carries its flower's id, so isSeedling is tested before the item's type. For item 2005 the
// shop gets "1001_2005_GeneLab_null".
void GeneLabForm::LeadToSourceOf(const FlowerNeed& need) {
    bool isLeaving = true;
    if (need.isSeedling)
        isLeaving = TaskGuideMgr::Inst().ShowGuideToCultivate();
    else if (ItemRow(need.itemId).Type == ItemTypeEnum::FlowerType)
        isLeaving = TaskGuideMgr::Inst().ShowGuideToPlant();
    else
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_GemsShopForm,
                                       fmt::format("{}_{}_GeneLab_null", kLabGoodsShop, need.itemId));
    // The guides report whether they lead away; if not, the lab stays open. The shop always closes
    // it.
    if (isLeaving)
        Close();
}

} // namespace posy
