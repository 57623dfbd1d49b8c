#include "content/settled_game.h"
#include "economy/rules/item_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/anim/skeleton.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"
#include "shop/screens/customers/obj_land_npc_road_content.h"
#include "shop/screens/vase_good_template.h"

#include <nlohmann/json.hpp>

namespace posy::content {
namespace {

class ShopScreens : public SettledGame {
protected:
    /// A customer who stands at the guide's spot.
    static LandRoadNpcTemplate& WaitingCustomer() {
        RoadNpcMgr::Inst().guideCustomerRequested();
        return UIMgr::Shared<ObjLandNpcRoadContent>()->Obj().Child<LandRoadNpcTemplate>(
            "ObjNpcParent/VaseGoodOrderSprogNpc");
    }
};

TEST_F(ShopScreens, OnlyAWaitingCustomerWavesAndOnlyOnce) {
    LandRoadNpcTemplate& customer = WaitingCustomer();
    const auto& figure = customer.Obj().Child<Skeleton>("SkeletonNpc");
    customer.Greet();
    EXPECT_EQ(figure.Current(), "idle2");
    driver.Execute("wait 3");
    EXPECT_EQ(figure.Current(), "idle1");

    customer.StartMoveOut(false);
    customer.Greet();
    EXPECT_THAT(std::string(figure.Current()), ::testing::StartsWith("walk"));
}

TEST_F(ShopScreens, AVaseReportsItsGoodOnceTheLastFlowerHasLanded) {
    Object& form = FormMgr::Inst().GetForm(FormNames::FormName_FlowerShopSaleSelForm)->GetFormObj();
    auto& vase = form.Child<VaseGoodTemplate>("ObjContent/VaseGoodShow");
    const VaseGoodsData& good = *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(14001);
    std::vector<int> reported;
    vase.SetVaseGoodMakeOverCallFunc([&] { reported.push_back(vase.GetVaseGoodId()); });
    vase.SetVaseGoodId(14000);
    EXPECT_EQ(vase.GetVaseGoodId(), 14000);

    vase.SetVaseId(good.VaseId);
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag) {
        vase.AddFlowerId(partTag, good.Flowers[partTag - 1].FlowerId);
        EXPECT_EQ(vase.GetVaseGoodId(), 0);
        driver.Execute("wait 2");
    }
    EXPECT_EQ(vase.GetVaseGoodId(), 14001);

    // A flower that is taken out while it falls completes nothing.
    vase.AddFlowerId(2, good.Flowers[1].FlowerId);
    vase.AddFlowerId(2, 0);
    driver.Execute("wait 2");
    EXPECT_EQ(vase.GetVaseGoodId(), 0);
    EXPECT_THAT(reported, ::testing::ElementsAre(14001));
}

TEST_F(ShopScreens, TheTruckComesEmptyEvenForAnOrderThatIsReady) {
    MarketOrderTaskMgr& market = MarketOrderTaskMgr::Inst();
    for (int flowerId = 13001; flowerId <= 13024; ++flowerId)
        ItemMgr::Inst().SetItemHaveCountByItemId(flowerId, 999);
    ASSERT_TRUE(market.OnMarketOrderTaskBeSubmit());
    market.OnMarketOrderGetRewardCall();
    driver.Execute("pause 86400");
    ASSERT_TRUE(market.CanSubmit());

    const auto& truck = Locate("ObjMarketCar/ObjCarAnim/SkeletonCar").Get<Skeleton>();
    EXPECT_EQ(truck.Current(), "kongche");
    EXPECT_FALSE(Locate("MarketOrderCompTip").IsActive());
    driver.Execute("wait 2.1");
    EXPECT_EQ(truck.Current(), "idle_kongche");
    EXPECT_TRUE(Locate("MarketOrderCompTip").IsActive());
}

} // namespace
} // namespace posy::content
