/*
 * Shows a card for a new team or for the reward of a place: gold, diamonds or a flower. Each kind
 * picks a face and an action for the confirm button and hands both to ShowCard, which opens the
 * panel. The opening clip leads into the turning of the card, and only after that does the panel
 * count as open. Confirmed currency flies to its counter before the panel closes.
 */
#include "explore/screens/places/map_reward.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

const std::string kFaces = "ObjContent/ObjReward/";

void FlyToCounter(int itemId, Vec2 start) {
    const ItemData& item = *ItemConfigMgr::Inst().GetItemDataById(itemId);
    Object& counter = UIMgr::Shared<SpecialTransformMgr>()->GetTransformByRewardType(item.Type);
    const MoveRewardTipActStruct flight{.ActPos = start,
                                        .ShakeObj = counter,
                                        .MoveToObj = counter,
                                        .SamllItemCount = 6,
                                        .ShowSprite = item.IconSmall,
                                        .ImgScale = 1.3f,
                                        .ShowScale = 1.3f,
                                        .DropScale = 1.3f,
                                        .ItemScale = 1,
                                        .DropTime = 0,
                                        .MoveTime = 0.8f};
    // Nothing is credited here; the callback only refreshes the amount on show for this type of
    // item.
    UIMgr::Shared<ObjAllRewardTips>()->ShowMoveTip(
        flight, [type = item.Type] { PlayerMgr::Inst().RefreshPlayerWeathShowByItemType(type); });
}

} // namespace

void ObjModelMapReward::Bind() {
    OnClick("ObjContent/BtnConfirm", [this] { Confirm(); });
    // Registered under the panel and not under the animator, so the handlers that PlayUntil
    // removes do not include this one.
    Child<Animator>("").OnEvent(*this, "showCardFlipClip", [] { PlaySound(SoundType::kapian_Flip); });
}

void ObjModelMapReward::ShowGetTeamReward(Action afterClosed) {
    ShowCard("ImgTeamGet", [this, afterClosed] { CloseThen(afterClosed); });
}

void ObjModelMapReward::ShowPlaceReward(const ExploreseedData& place) {
    // The reward id is either one of two markers for currency or the id of an item.
    if (place.RewardId == ExploreseedData::kGoldRewardId)
        return ShowCurrency("ImgGoldReward", "/ImgGoldTag", "/TextGoldCount", CommonMgr::GoldItemId, place.RewardCount);
    if (place.RewardId == ExploreseedData::kDiamondRewardId)
        return ShowCurrency("ImgDiamondReward", "/ImgDiamondTag", "/TextDimondCount", CommonMgr::DiamondItemId,
                            place.RewardCount);
    const ItemData& flower = *ItemConfigMgr::Inst().GetItemDataById(place.RewardId);
    SetSprite(kFaces + "ImgModelRewardBg/ImgModelTag", flower.IconSmall);
    SetText(kFaces + "ImgModelRewardBg/TextModelName", flower.GetName());
    ShowCard("ImgModelRewardBg", [this] { Close(); });
}

void ObjModelMapReward::ShowCurrency(const std::string& face, std::string_view mark, std::string_view count, int itemId,
                                     int amount) {
    Object& icon = Child(kFaces + face + std::string(mark));
    // Confirming hides the icon, so it has to be shown again for the next reward of the same kind.
    icon.Show();
    SetText(kFaces + face + std::string(count), amount);
    ShowCard(face, [this, &icon, itemId] {
        icon.Hide();
        FlyToCounter(itemId, icon.WorldPosition());
        // One second leaves room for the flight, which takes 0.8 seconds.
        Delay(*this, 1, [this] { Close(); });
    });
}

void ObjModelMapReward::ShowCard(std::string_view face, Action onConfirm) {
    // The name must match exactly, and the faces of earlier rewards are switched off in the same
    // pass.
    for (Object* each : Child(kFaces).Children())
        each->SetActive(each->Name() == face);
    f_OnConfirm = std::move(onConfirm);
    SetButtonEnabled("ObjContent/BtnConfirm", false);
    Open();
}

void ObjModelMapReward::PlayOpenAnim(Action done) {
    // The opening's `done` is held back and given to TurnCard, so the panel is not reported open
    // while the card still turns.
    MapPanel::PlayOpenAnim([this, done] { TurnCard(done); });
}

void ObjModelMapReward::TurnCard(Action done) {
    PlaySound(SoundType::shouhuo);
    Child<Particles>("ObjContent/EffectRewardStartShow").Play();
    PlayUntil("ModelFindRewardCardAnim", "ShowEffect", [this, done] {
        Child<Particles>("ObjContent/EffectRewardOverShow").Play();
        // Gives the closing particles half a second before the opening is reported as done.
        Delay(*this, 0.5f, done);
    });
}

} // namespace posy
