/*
 * Runs the gold and energy shops on one shared form, which reaches its shop through a function
 * pointer. A purchase or a watched video sets `m_bIsShowReward`, which holds back refreshes until
 * the reward popup closes; the callback in `ShowReward` then clears it and catches up on both the
 * form and the HUD. The energy shop adds a countdown, fed by an event of `PlayerMgr` and switched
 * on and off as the form opens and closes.
 */
#include "economy/screens/shops/daily_shop_form.h"

#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/shops/gold_shop_mgr.h"
#include "economy/rules/spending.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/countdown_text.h"

namespace posy {
namespace {

constexpr int kNoVideosLeftText = 2018015;

// Gives both shops the same signature, returning the base class, so that one constructor can take
// either. The instance is fetched at each use, not when the form is constructed.
template <class Shop> DailyShop& ShopOf() {
    return Shop::Inst();
}

std::string PackPath(int pack) {
    return fmt::format("ObjContent/BtnBuyItem{}", pack);
}

} // namespace

GoldShopForm::GoldShopForm()
    : DailyShopForm(FormNames::FormName_GoldShopForm, ShopOf<GoldShopMgr>, "TextGoldNum", "TextVideoGoldNum") {}

EnergyShopForm::EnergyShopForm()
    : DailyShopForm(FormNames::FormName_EnergyShopForm, ShopOf<EnergyShopMgr>, "TextEnergNum", "TextVideoEnergyNum") {}

DailyShopForm::DailyShopForm(std::string_view formName, DailyShop& (*shop)(), const char* packText,
                             const char* videoText)
    : StandardForm(formName, {.backKey = false}), m_shop(shop), m_packText(packText), m_videoText(videoText) {}

void DailyShopForm::Bind() {
    // Packs count from 1, as do the names of their buttons.
    for (int pack = 1; pack <= DailyShop::kPackCount; ++pack)
        OnClick(PackPath(pack), [this, pack] { OnBtnItemClick(pack); });
    OnClick("ObjContent/BtnVideo", [this] { OnBtnVideoClick(); });
    CloseOnClick("ObjContent/BtnExit");
    m_shop().changed.Add(*this, [this] { RefreshUIShow(); });
}

void DailyShopForm::RefreshUIShow() {
    // Changes that arrive while a reward is on show are skipped, not queued: the refresh after
    // closing reads the latest state anyway.
    if (m_bIsShowReward)
        return;
    for (int pack = 1; pack <= DailyShop::kPackCount; ++pack)
        RefreshPack(pack);
    const DailyShop& shop = m_shop();
    const std::string videoAmount = fmt::format("ObjContent/{}", m_videoText);
    SetText(videoAmount, fmt::format("x{}", shop.GetVideoAmount()));
    SetShown(videoAmount, shop.HasVideoLeft());
    SetText("ObjContent/TextVideoNum", fmt::format("{}/{}", shop.GetVideoNum(), DailyShop::GetVideoMaxNum()));
}

void DailyShopForm::RefreshPack(int pack) const {
    const std::string content = PackPath(pack) + "/Content/";
    const bool isFree = m_shop().IsPackFree(pack);
    SetText(content + m_packText, fmt::format("x{}", m_shop().GetPackAmount(pack)));
    SetText(content + "TextGemNum", DailyShop::GetPackCost(pack));
    // A pack shows either its marks for being free or its price in diamonds, never both.
    for (const char* mark : {"TextItemFree", "TextItemFree1"})
        SetShown(content + mark, isFree);
    for (const char* mark : {"ImgTagGem", "TextGemNum"})
        SetShown(content + mark, !isFree);
}

void DailyShopForm::AfterShowAnim() {
    m_shop().ReportFormOpen();
}

void DailyShopForm::OnBtnItemClick(int pack) {
    // Set before buying, so that a change announced during the purchase already finds the refresh
    // held back.
    m_bIsShowReward = true;
    if (const auto reward = m_shop().BuyPack(pack))
        return ShowReward(*reward);
    // No popup will open to clear the flag, and leaving it set would stop all further refreshes.
    m_bIsShowReward = false;
    ShowToast(Tr(kTooFewDiamondsText));
}

void DailyShopForm::OnBtnVideoClick() {
    if (!m_shop().HasVideoLeft())
        return ShowToast(Tr(kNoVideosLeftText));
    m_shop().ReportVideoClick();
    WatchVideo([this] {
        // The flag comes first here too, because `OnVideoSucCall` runs while the argument is
        // evaluated.
        m_bIsShowReward = true;
        ShowReward(m_shop().OnVideoSucCall());
    });
}

void DailyShopForm::ShowReward(const RewardItemStruct& reward) {
    const auto afterClose = [this] {
        // Must come before `RefreshUIShow`, which would otherwise return at once.
        m_bIsShowReward = false;
        RefreshUIShow();
        PlayerMgr::Inst().RefreshPlayerWeathShowByItemType(m_shop().GetCurrency());
    };
    // The popup belongs to another layer, and the callback uses `this`, hence `WhileAlive`.
    UIMgr::Shared<ObjAllRewardTips>()->ShowObjNormalRewardTip({reward}, WhileAlive(*this, afterClose));
}

void EnergyShopForm::Bind() {
    // This override replaces the shared one, so the buttons and the `changed` handler are bound
    // only through this call.
    DailyShopForm::Bind();
    Child("ObjContent/EnergyTimeUpdate").SetActive(false);
}

void EnergyShopForm::OnShow(const std::string& /*paraStr*/) {
    Child<EnergyTimeUpdate>("ObjContent/EnergyTimeUpdate").OnFormShowCall();
}

void EnergyShopForm::OnHide() {
    Child<EnergyTimeUpdate>("ObjContent/EnergyTimeUpdate").OnFormCloseCall();
}

void EnergyTimeUpdate::Bind() {
    // Stays registered while the form is closed; the flag is what keeps it from writing the text
    // then.
    PlayerMgr::Inst().energyCountdownChanged.Add(*this, [this](int lastTime) {
        if (m_bIsFormShown)
            RefreshTextTimeShow(lastTime);
    });
}

void EnergyTimeUpdate::OnFormShowCall() {
    // Writes the current time at once, so the text doesn't show an old value until the next event.
    RefreshTextTimeShow(PlayerMgr::Inst().GetEnergyTimerLastTimeNum());
    m_bIsFormShown = true;
}

void EnergyTimeUpdate::RefreshTextTimeShow(int lastTime) const {
    SetText("TextTime", MinutesAndSeconds(lastTime));
}

} // namespace posy
