#pragma once

#include "economy/rules/item_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/toast.h"
#include "support/rules_test.h"

namespace posy {

inline constexpr int kGold = CommonMgr::GoldItemId;
inline constexpr int kGems = CommonMgr::DiamondItemId;

/// What the tests of the shop and the orders have in common. It also owns their listeners.
class ShopTest : public RulesTest, public Tracked {
protected:
    static int Held(int itemId) { return ItemMgr::Inst().GetItemHaveCountByItemId(itemId); }
    static void Hold(int itemId, int count) { ItemMgr::Inst().SetItemHaveCountByItemId(itemId, count); }
    void SetLevel(int level) { SetEntry("DS_PlayerLvAndExp", JoinFields(level, 0)); }

    /// Launches, and writes the toasts of that run into `toasts`.
    void LaunchWithToasts() {
        SetTable("Language", R"([{"LanguageID": 2018003, "English": "few gems"},
                                 {"LanguageID": 2018007, "English": "few flowers"},
                                 {"LanguageID": 2018013, "English": "no video"},
                                 {"LanguageID": 2018014, "English": "not watched"}])");
        Launch();
        Toasts::Inst().requested.Add(*this, [this](const std::string& text) { toasts.push_back(text); });
    }

    /// With the bridge on, a video lasts until this is called.
    void EndVideo(bool watched) {
        device.host.Post({SdkManger::kObjectName, "onRewardedCb", watched ? "0" : "1"});
        device.RunFrame();
    }

    std::vector<std::string> toasts;
};

} // namespace posy
