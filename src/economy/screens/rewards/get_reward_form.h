#pragma once

#include "economy/rules/shown_reward.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// Shows what the player has just been paid, and may offer to double it for a video. See `UIMgr::ShowGetRewardForm`.
class GetRewardForm : public StandardForm {
public:
    GetRewardForm() : StandardForm(FormNames::FormName_GetRewardForm, {.sound = SoundType::Lab_unlock}) {}

private:
    /// A slot or a wealth tag, and the entry that it shows.
    struct Display {
        Ref<Object> object;
        Ref<Object> countText;
        ShownReward::Entry entry;

        /// Hides it, and sends its icon to the portrait.
        void FlyAway(std::optional<Color> trail = {}) const;
    };

    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    void AfterShowAnim() override { SetShown("ImgStopTouch", false); }
    void PlayCloseAnim(Action done) override;
    void AfterHideAnim() override;

    void FillSlots(const std::vector<ShownReward::Entry>& entries);
    void FillTags(const std::vector<ShownReward::Entry>& entries);
    void ShowCounts(int factor) const;
    void Reveal(Action done);
    void OnBtnDoubleClick();
    void RewardDouble();

    ShownReward m_reward;
    std::vector<Display> m_slots;
    std::vector<Display> m_tags;
    /// Changes when an offer to double is taken or lapses, which voids the answers of videos still to come.
    int m_offerId = 0;
};

} // namespace posy
