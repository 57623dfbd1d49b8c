/*
 * Checks that gem purchases reported by the host reach the wallet once, with the first purchase of
 * each pack doubled. Messages go through the fake host to the SDK bridge and on to the recharge
 * manager, which credits diamonds and saves one state per pack. A registered store form changes
 * how a delivery is announced.
 */
#include "economy/rules/shops/recharge_mgr.h"
#include "economy_test.h"
#include "framework/app/ui_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/toast.h"
#include "game/assembly.h"

namespace posy {
namespace {

const std::string kStatesKey = "DS_StoreDoubleState";

class GemStore : public EconomyTest {
protected:
    void HostSays(const char* method, const char* argument) {
        // Posting only queues the message; the frame that follows delivers it.
        device.host.Post({SdkManger::kObjectName, method, argument});
        device.RunFrame();
    }

    /// As on the title screen: the tables and the bridge are up, the managers are not.
    void LaunchToTitle() {
        device.Boot();
        AssembleRules();
        UIMgr::Inst().InitServices(false);
    }
};

struct StoreSpy : Tracked, IDStoreForm {
    void RefreshJiaoBiao(int itemId) override { badges.push_back(itemId); }
    // Unregisters itself in the middle of the delivery, as a store that closes would, so the
    // manager must cope with losing its form there.
    void OnRechangeSucCall() override { RechargeMgr::Inst().SetStoreForm(nullptr); }

    std::vector<int> badges;
};

TEST_F(GemStore, EachPackIsDoubledOnceAndADeliverySurvivesACrash) {
    Launch();
    HudSpy hud;
    // Large pays 300 and small 60, doubled the first time: 600, then 900, then 900 + 120 = 1020.
    // The hidden and unknown keys add nothing.
    for (const char* key : {"large", "large", "hidden", "unknown", "small"})
        HostSays("PurchaseSuccess", key);
    EXPECT_THAT(hud.drawn, ElementsAre("600", "900", "1020"));
    // No regular quit comes first, so the delivery itself must already have saved the entries.
    device.Kill();
    EXPECT_EQ(Entry(kDiamondKey), "1020");
    EXPECT_EQ(Entry(kStatesKey), "1_1");
}

TEST_F(GemStore, AnOpenStoreMakesWayForTheRewardAndComesBack) {
    Launch();
    FormSpy reward(FormNames::FormName_GetRewardForm);
    FormSpy reopened(FormNames::FormName_StoreForm);
    HudSpy hud;
    StoreSpy store;
    RechargeMgr::Inst().SetStoreForm(store);
    HostSays("PurchaseSuccess", "large");

    EXPECT_THAT(store.badges, ElementsAre(1003));
    EXPECT_THAT(reward.shown, ElementsAre("600_0_0_0"));
    EXPECT_THAT(reopened.shown, ElementsAre(""));
    // With a store open the reward form shows the gain, and the HUD is not told to redraw.
    EXPECT_THAT(hud.drawn, IsEmpty());
    EXPECT_EQ(Entry(kStatesKey), "0_1");
}

TEST_F(GemStore, PurchasesThatArriveBeforeTheWalletAreDeliveredOnce) {
    LaunchToTitle();
    HostSays("LouDanCall", "small");
    HostSays("PurchaseSuccess", "large");
    Wait(1);
    // Both messages are held back until the game is initialised.
    EXPECT_EQ(Entry(kDiamondKey), "<none>");
    UIMgr::Inst().InitGame(true);
    Wait(2);
    // 120 + 600, each doubled as a first purchase. A repeated delivery would add to this.
    EXPECT_EQ(Entry(kDiamondKey), "720");
}

TEST_F(GemStore, AFailedPurchaseOnlySaysSo) {
    // The table is replaced before the launch, and the toast shows its text without the host's
    // argument.
    SetTable("Language", R"([{"LanguageID": 2018058, "English": "No sale"}])");
    Launch();
    Tracked layer;
    std::vector<std::string> toasts;
    Toasts::Inst().requested.Add(layer, [&](const std::string& text) { toasts.push_back(text); });
    HostSays("PurchaseFail", "3");
    EXPECT_THAT(toasts, ElementsAre("No sale"));
    EXPECT_EQ(Entry(kDiamondKey), "<none>");
}

TEST_F(GemStore, SavedStatesAreCompletedForNewPacks) {
    // Missing states are filled with 0 and surplus ones kept, but a state that is not a number
    // drops the entry.
    ExpectLoads(kStatesKey, {{"1", "1_0"}, {"", "0_0"}, {"0_1_1", "0_1_1"}, {"1_x", "<none>"}});
}

} // namespace
} // namespace posy
