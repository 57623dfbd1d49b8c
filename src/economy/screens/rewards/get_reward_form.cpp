/*
 * Shows paid rewards in a row of up to five slots, with the wealth on separate tags when the row
 * would get too long. OnShow parses the reward, and RefreshUIShow turns it into m_slots and
 * m_tags, from which the reveal, the doubling and the closing flight all work. Opening plays a
 * clip, then the slots one by one, then the tags with a second clip. A watched video pays the
 * reward again, and m_offerId guards that path, since the answer can come after the popup has
 * moved on.
 */
#include "economy/screens/rewards/get_reward_form.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/language_title.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/centered_row.h"
#include "economy/screens/rewards/play_effects.h"
#include "economy/screens/rewards/reward_item_move_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/toast.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"

#include <array>

namespace posy {
namespace {

constexpr int kDoubledText = 2018057;
/// The distance between neighbours in a row of one to five slots.
constexpr std::array<float, 5> kSlotSteps{0, 400, 250, 240, 200};
/// The places in a row of one to three wealth tags.
constexpr float kTagX[3][3] = {{-50}, {-200, 150}, {-350, -50, 240}};
constexpr float kSecondsPerSlot = 0.25f;
/// A tag's show clip grows it from here.
constexpr float kTagStartScale = 0.6f;
/// The popup stays this long after the confirm, while the icons fly.
constexpr float kSecondsToHide = 1;

// Ties a kind of wealth to its tag and to the count text inside that tag.
struct WealthTag {
    int itemId;
    const char* path;
    const char* text;
};
constexpr WealthTag kWealthTags[] = {{CommonMgr::DiamondItemId, "ObjContent/ImgTagGem", "TextNumGem"},
                                     {CommonMgr::GoldItemId, "ObjContent/ImgTagCoin", "TextNumCoin"},
                                     {CommonMgr::ExpItemId, "ObjContent/ImgTagExp", "TextNumExp"}};

} // namespace

void GetRewardForm::Display::FlyAway(std::optional<Color> trail) const {
    object->Hide();
    UIMgr::Shared<RewardItemMoveEffect>()->FlyItemToPortrait(entry.id, object->WorldPosition(), trail);
}

void GetRewardForm::Bind() {
    ShowTitleOfLanguage(Child("ObjContent/ObjTitle"));
    CloseOnClick("ObjContent/BtnConfim");
    OnClick("ObjContent/BtnDouble", [this] { OnBtnDoubleClick(); });
}

void GetRewardForm::OnShow(const std::string& paraStr) {
    if (const auto reward = ShownReward::Parse(paraStr))
        m_reward = *reward;
    else
        Close();
}

void GetRewardForm::RefreshUIShow() {
    // When the slots cannot hold everything, the wealth moves to small tags below them.
    const bool usesTags = m_reward.items.size() + m_reward.wealth.size() > kSlotSteps.size();
    std::vector<ShownReward::Entry> inSlots = m_reward.items;
    if (!usesTags)
        inSlots.insert(inSlots.end(), m_reward.wealth.begin(), m_reward.wealth.end());
    FillSlots(inSlots);
    FillTags(usesTags ? m_reward.wealth : std::vector<ShownReward::Entry>{});
    ShowCounts(1);

    Child("ObjContent/ObjRewardItems").SetPosition({0, usesTags ? 0 : -80});
    Child("ObjContent/BtnConfim").SetPosition({m_reward.offersDouble ? -220 : 0, -370});
    SetShown("ObjContent/BtnDouble", m_reward.offersDouble);
    // Stays up until AfterShowAnim, and comes back for the doubling and for the closing.
    SetShown("ImgStopTouch", true);
}

void GetRewardForm::FillSlots(const std::vector<ShownReward::Entry>& entries) {
    m_slots.clear();
    // Entries past the fifth get no slot, so the reveal and the flight leave them out as well.
    const std::size_t count = std::min(entries.size(), kSlotSteps.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ShownReward::Entry& entry = entries[i];
        Object& slot = Child(fmt::format("ObjContent/ObjRewardItems/ObjRewardItem{}", i + 1));
        // Two slots with a step of 400 stand at -200 and 200; three with a step of 250 stand at
        // -250, 0 and 250. An empty list never enters the loop, so count - 1 cannot wrap around.
        slot.SetPosition({CenteredX(i, count, kSlotSteps[count - 1]), 90});
        slot.SetScale(1);
        slot.Child<Image>("ImgRewardTag")
            .SetSprite(entry.isSeedling ? ObjSprites::GetSeedlingSpriteByFlowerId(entry.id)
                                        : ObjSprites::GetIconSpriteByItemTypeAndItemId(entry.id));
        m_slots.push_back({slot, slot.Child("TextItemNum"), entry});
    }
}

void GetRewardForm::FillTags(const std::vector<ShownReward::Entry>& entries) {
    m_tags.clear();
    for (const ShownReward::Entry& entry : entries) {
        // The entry's id must be one of those in kWealthTags, because the result of the search is
        // used unchecked.
        const WealthTag& kind = *std::ranges::find(kWealthTags, entry.id, &WealthTag::itemId);
        Object& tag = Child(kind.path);
        tag.SetScale(kTagStartScale);
        // The number of tags picks the row of the table, and the number already placed picks the
        // column: two tags stand at -200 and 150. The table has room for three entries at most.
        tag.SetPosition({kTagX[entries.size() - 1][m_tags.size()], -130});
        m_tags.push_back({tag, tag.Child(kind.text), entry});
    }
}

void GetRewardForm::ShowCounts(int factor) const {
    for (const auto* displays : {&m_slots, &m_tags}) {
        // The count is widened to 64 bits before it is multiplied, so a doubled count has room
        // beyond 32 bits.
        for (const Display& display : *displays)
            display.countText->Get<Text>().Set(fmt::format("x{}", std::int64_t{display.entry.count} * factor));
    }
}

void GetRewardForm::PlayOpenAnim(Action done) {
    PlayClipThen(Obj(), "GetRewardFormShowAnim1", "AfterGetRewardFormShowAnim1", [this, done] { Reveal(done); });
}

void GetRewardForm::Reveal(Action done) {
    Tween reveal = Schedule(*this);
    // Queues the slots 0.25 s apart, so three of them hold back the tags and the second clip for
    // 0.75 s. The opening counts as done when that clip reports.
    for (const Display& slot : m_slots) {
        reveal.Call([object = slot.object] {
            object->Show();
            object->Get<Animator>().Play("GetRewardItemShowAnim");
            PlaySound(SoundType::Reward_ShowUp);
        });
        reveal.Wait(kSecondsPerSlot);
    }
    reveal.Call([this, done = std::move(done)] {
        for (const Display& tag : m_tags)
            tag.object->Show();
        PlaySound(SoundType::CultivateGetSeedling);
        PlayClipThen(Obj(), "GetRewardFormShowAnim2", "AfterGetRewardFormShowAnim2", done);
    });
}

void GetRewardForm::OnBtnDoubleClick() {
    DotDataMgr::Inst().OnPetExploreDoubleVideoBtnClick();
    // Wraps an answer so that it runs only while its offer stands. The id is copied at the click:
    // if it was 0 then and the popup has since begun to close, m_offerId is 1 and the answer does
    // nothing.
    const auto whileOffered = [this](Action action) {
        return [this, offerId = m_offerId, action = std::move(action)] {
            if (offerId == m_offerId)
                action();
        };
    };
    // An answer that comes once the popup has begun to close is void, and says nothing either.
    if (!WatchVideo(whileOffered([this] { RewardDouble(); }), 0, whileOffered([this] { Close(); }),
                    LateRefusal::Silent))
        Close();
}

void GetRewardForm::RewardDouble() {
    // Ends the offer before paying, so that no other answer to it can pay once more or close the
    // popup early.
    ++m_offerId;
    m_reward.GrantAgain();
    DotDataMgr::Inst().OnGetPetExploreDoubleCall();
    SetShown("ImgStopTouch", true);
    ShowCounts(2);
    ShowToast(Tr(kDoubledText));
    Delay(*this, 1, [this] { Close(); });
}

void GetRewardForm::PlayCloseAnim(Action done) {
    ++m_offerId;
    // Drops what the form still has scheduled, such as slots yet to be revealed. It has to come
    // before the delay at the end, which reports the close and must survive.
    KillTweens(*this);
    PlaySound(SoundType::Item_add_lizi);
    SetShown("ImgStopTouch", true);
    for (const Display& slot : m_slots)
        slot.FlyAway(CommonMgr::RewardItemEffectColor);
    // The tags shrink before their icons leave, 0.2 s after those of the slots and still well
    // within the second before the close is reported. The call holds its own copy of the tag, so
    // it does not depend on m_tags.
    for (const Display& tag : m_tags)
        Animate(*tag.object).ScaleTo(0, 0.2f).Call([tag] { tag.FlyAway(); });
    Delay(*this, kSecondsToHide, std::move(done));
}

void GetRewardForm::AfterHideAnim() {
    PlayerMgr::Inst().RefreshAllShow();
}

} // namespace posy
