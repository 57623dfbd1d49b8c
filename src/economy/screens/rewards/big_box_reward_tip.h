#pragma once

#include "economy/rules/reward_item_struct.h"
#include "economy/screens/rewards/reward_presenter.h"

#include <vector>

namespace posy {

class BigBoxRewardTipItemTemplate;
class Skeleton;

/// Offers two gift boxes; up to four reward cards fly out of whichever the player taps. It counts as opening until
/// the collect button is ready.
class BigBoxRewardTip : public RewardPresenter {
public:
    BigBoxRewardTip() : RewardPresenter("ObjBigBoxRewardTip", SoundType::None) {}

    void ShowBoxRewardAct(const std::vector<RewardItemStruct>& rewards, Action afterClose);
    void SetObjBoxShouldPlayMoveBox(bool should) { m_bShouldShowMoveBox = should; }
    void SetMoveBoxSpriteAndScaleAndPos(std::string_view sprite, Vec2 scale, Vec2 worldPos);

private:
    void Bind() override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    void PlayCloseAnim(Action done) override;

    void PlayBoxMoveAnim();
    void PlayBoxShowAnim();
    /// Lets the player tap a box, and asks for a pick.
    void SetBoxCanSelect(bool can) const;
    void OnBoxClick(int box);
    void DealCards(Skeleton& box);
    void FlipCard(int index) const;
    void PopCollectButton();

    Object& OnStage(std::string_view path) const { return m_pStage->Child(path); }
    Object& Box(int box) const;
    BigBoxRewardTipItemTemplate& Card(int index) const;

    Ref<Object> m_pStage;
    Vec2 m_vImgBoxResPos{0};
    Vec2 m_vImgBoxResScale{1};
    bool m_bShouldShowMoveBox = false;
    int m_nShowItemNum = 0;
    Action m_onReadyToCollect;
};

} // namespace posy
