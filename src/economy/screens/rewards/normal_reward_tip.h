#pragma once

#include "economy/rules/reward_item_struct.h"
#include "economy/screens/rewards/reward_presenter.h"

#include <vector>

namespace posy {

/// Shows up to six rewards on cards, until the player confirms.
class NormalRewardTip : public RewardPresenter {
public:
    NormalRewardTip() : RewardPresenter("ObjNormalRewardTip", SoundType::buy) {}

    void ShowObjNormalRewardTip(const std::vector<RewardItemStruct>& rewards, Action afterClose);

private:
    void Bind() override { CloseOnClick("ObjContent/BtnConfirm"); }
    void PlayOpenAnim(Action done) override;
    void AfterShowAnim() override { SetShown("ObjContent/BtnConfirm", true); }
    void PlayCloseAnim(Action done) override;
};

} // namespace posy
