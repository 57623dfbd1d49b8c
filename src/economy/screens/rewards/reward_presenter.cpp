#include "economy/screens/rewards/reward_presenter.h"

#include "framework/app/ui_mgr.h"
#include "runtime/anim/tween.h"

namespace posy {

void RewardPresenter::Present(Action afterClose) {
    KillTweens(*this);
    UIMgr::Inst().RemoveShowUIName(GetFormName());
    // Whoever waits for an interrupted showing is still told.
    CallIfSet(std::exchange(f_CloseCallFunc, std::move(afterClose)));
    ShowForm("");
}

} // namespace posy
