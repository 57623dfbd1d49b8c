#pragma once

#include "economy/rules/player_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"

namespace posy {

inline constexpr int kTooFewDiamondsText = 2018003;

/// Takes the diamonds and refreshes the HUD, or says in a toast that there are too few.
inline bool TrySpendDiamonds(int price) {
    if (PlayerMgr::Inst().GetPlayerDiamondCount() < price) {
        ShowToast(Tr(kTooFewDiamondsText));
        return false;
    }
    PlayerMgr::Inst().AddPlayerDiamondCount(-price, true);
    return true;
}

} // namespace posy
