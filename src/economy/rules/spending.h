#pragma once

#include "economy/rules/player_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"

namespace posy {

inline constexpr int kTooFewDiamondsText = 2018003;
inline constexpr int kTooLittleGoldText = 2018012;

/// Whether the player has the diamonds; if not, a toast says so.
inline bool CheckDiamondsOrToast(int price) {
    const bool enough = PlayerMgr::Inst().GetPlayerDiamondCount() >= price;
    if (!enough)
        ShowToast(Tr(kTooFewDiamondsText));
    return enough;
}

/// Whether the player has the gold; if not, a toast says so.
inline bool CheckGoldOrToast(int price) {
    const bool enough = PlayerMgr::Inst().GetPlayerGoldCount() >= price;
    if (!enough)
        ShowToast(Tr(kTooLittleGoldText));
    return enough;
}

/// Takes the diamonds and refreshes the HUD, or says in a toast that there are too few.
inline bool TrySpendDiamonds(int price) {
    if (!CheckDiamondsOrToast(price))
        return false;
    PlayerMgr::Inst().AddPlayerDiamondCount(-price, true);
    return true;
}

/// The same for gold, spent on a feature.
inline bool TrySpendGold(int price, SystemTypeEnum feature) {
    if (!CheckGoldOrToast(price))
        return false;
    PlayerMgr::Inst().AddPlayerGoldCount(-price, feature, true);
    return true;
}

} // namespace posy
