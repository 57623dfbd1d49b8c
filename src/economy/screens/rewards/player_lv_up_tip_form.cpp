/*
 * Announces a new level in a popup, in an order that the form's hooks fix. `OnShow` looks the
 * level up, fills in the texts and reward icons, and hides all that must wait. `PlayOpenAnim`
 * drops the badge and rolls the old number out for the new one; only after that do the rewards and
 * the closing button appear. `PlayCloseAnim` sends each icon to the portrait by way of
 * `RewardItemMoveEffect`, using the ids that `RefreshRewardData` kept in `m_shownItemIds`. The
 * currencies on the HUD are refreshed near the end of closing.
 */
#include "economy/screens/rewards/player_lv_up_tip_form.h"

#include "economy/rules/player_lv_up_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/centered_row.h"
#include "economy/screens/rewards/reward_item_move_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"

#include <array>

namespace posy {
namespace {

constexpr char kOldLevel[] = "ObjContent/ImgLvBg/TextPlayerOldLv";
constexpr char kNewLevel[] = "ObjContent/ImgLvBg/TextPlayerNewLv";
constexpr float kRollDistance = 100;
/// From the tap to the shrinking of the popup, while the icons fly to the portrait.
constexpr float kSecondsOfFlight = 1.1f;
/// The distance between neighbours in a row of one to four icons.
constexpr std::array<float, 4> kIconSteps{0, 360, 250, 254};

/// Pairs of item id and count.
std::vector<std::pair<int, int>> RewardsOf(const PlayerLvUpData& level) {
    std::vector<std::pair<int, int>> rewards;
    // Diamonds come first, then gold, then items. A currency that pays nothing is left out, so it
    // takes up no icon.
    if (level.Gem > 0)
        rewards.emplace_back(CommonMgr::DiamondItemId, level.Gem);
    if (level.Coin > 0)
        rewards.emplace_back(CommonMgr::GoldItemId, level.Coin);
    // One index walks both arrays, so there must be a count for every item id.
    for (std::size_t i = 0; i < level.RewardItemIdArr.size(); ++i)
        rewards.emplace_back(level.RewardItemIdArr[i], level.RewardItemCountArr[i]);
    return rewards;
}

} // namespace

void PlayerLvUpTipForm::OnShow(const std::string& paraStr) {
    const std::vector<std::string_view> levels = Split(paraStr, '_');
    const int newLevel = ParseInt(levels.back()).value_or(0);
    const PlayerLvUpData* level = PlayerLvUpConfigMgr::Inst().GetPlayerLvUpDataInListByLv(newLevel);
    if (!level)
        return Close();
    SetText(kOldLevel, std::string(levels.front()));
    SetText(kNewLevel, newLevel);
    RefreshRewardData(*level);
    SetLevelShown(false);
    SetReadyToClose(false);
}

void PlayerLvUpTipForm::RefreshRewardData(const PlayerLvUpData& level) {
    const auto rewards = RewardsOf(level);
    // At most four rewards get an icon. With none, the loop below doesn't run, so
    // `kIconSteps[count - 1]` is never read at -1.
    const std::size_t count = std::min(rewards.size(), kIconSteps.size());
    m_shownItemIds.clear();
    for (std::size_t i = 0; i < kIconSteps.size(); ++i)
        RewardIcon(i).SetActive(i < count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto [itemId, amount] = rewards[i];
        m_shownItemIds.push_back(itemId);
        Object& icon = RewardIcon(i);
        icon.Get<Image>().SetSprite(ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
        icon.Child<Text>("TextItemNum").Set(fmt::format("x{}", amount));
        // The last closing shrank the icons to 0.
        icon.SetScale(1);
        // The step depends on how many icons share the row: three of them use `kIconSteps[2]`,
        // which is 250.
        icon.SetPosition({CenteredX(i, count, kIconSteps[count - 1]), -140});
    }
}

void PlayerLvUpTipForm::PlayOpenAnim(Action done) {
    // `PlayCloseAnim` leaves the content at scale 0, so without this a second showing would stay
    // invisible.
    Content().SetScale(1);
    auto& badge = Child<Skeleton>("ObjContent/ObjBadge/LvUpBadge");
    badge.Obj().SetScale(0.01f);
    Animate(badge.Obj()).ScaleTo(1, 0.1f);
    badge.Play("tanchu");
    badge.Queue("daiji", true);

    Child(kOldLevel).SetPosition({0, 0});
    // The new number waits 100 below the old one. Both then move up by 100 in the same half
    // second.
    Child(kNewLevel).SetPosition({0, -kRollDistance});
    // The level appears after 0.5 seconds, rests for 0.9 and rolls for 0.5, so `done` runs after
    // about 1.9 seconds.
    Tween roll = Delay(*this, 0.5f, [this] { SetLevelShown(true); }).Wait(0.9f);
    roll.On(Child(kOldLevel)).MoveYTo(kRollDistance, 0.5f).With().On(Child(kNewLevel)).MoveYTo(0, 0.5f);
    roll.Call(std::move(done));
}

void PlayerLvUpTipForm::PlayCloseAnim(Action done) {
    // Hidden first, so that no further tap lands on it during the animation.
    SetShown("BtnFormClose", false);
    for (std::size_t i = 0; i < m_shownItemIds.size(); ++i) {
        // The id is read when the shrinking ends, 0.2 seconds later, so `m_shownItemIds` must stay
        // unchanged until then.
        Animate(RewardIcon(i)).ScaleTo(0, 0.2f).Call([this, i] {
            UIMgr::Shared<RewardItemMoveEffect>()->FlyItemToPortrait(m_shownItemIds[i], RewardIcon(i).WorldPosition());
        });
    }
    PlaySound(SoundType::Item_add_lizi);
    // Counted from the same moment as the shrinking of the icons, which leaves about 0.9 seconds
    // for the flight itself.
    Delay(*this, kSecondsOfFlight, [this, done] {
        const PlayerMgr& player = PlayerMgr::Inst();
        player.RefreshEnergyShow();
        player.RefreshGoldShow();
        player.RefreshDiamondShow();
        Content().SetScale(1);
        Animate(Content()).ScaleTo(1.05f, 0.1f).ScaleTo(0, 0.2f).Call(done);
    });
}

void PlayerLvUpTipForm::SetLevelShown(bool shown) const {
    SetShown("ObjContent/effect_shengji", shown);
    SetShown("ObjContent/ImgLvBg", shown);
}

// The rewards share this switch with the button and its hint, so they too stay hidden until the
// opening has played.
void PlayerLvUpTipForm::SetReadyToClose(bool ready) const {
    for (const char* path : {"ObjContent/TextCloseTip", "ObjContent/ObjRewrdNode", "BtnFormClose"})
        SetShown(path, ready);
}

// The objects are numbered from 1: index 0 is `ImgRewardItem1`.
Object& PlayerLvUpTipForm::RewardIcon(std::size_t index) const {
    return Child(fmt::format("ObjContent/ObjRewrdNode/ImgRewardItem{}", index + 1));
}

} // namespace posy
