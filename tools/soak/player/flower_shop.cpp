/*
 * Runs the flower shop for the simulated player: it makes bouquets, collects them, serves
 * customers and keeps the sale desks stocked. The bench goes from None, where MakeBouquets may
 * start a batch, to Over, where CollectBouquets empties it so that the next batch can begin.
 * Finished bouquets go to customers through ServeCustomer or onto desks through TendDesks. The
 * wishes steer all this, so that flowers and bouquets which a task needs are not sold off. Each
 * public action does one piece of work per call and returns whether it did.
 */
#include "framework/data/common_mgr.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/rules/vase_config.h"
#include "shop/rules/vase_good_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"
#include "soak/player/player.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

constexpr char kShopDoor[] = "BtnIncoin1";

const VaseGoodsData& Good(int goodId) {
    return *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(goodId);
}

FlowerVaseGoodMakeState BenchState() {
    return FlowerShopVaseGoodMakeMgr::Inst().GetMakeVaseGoodState();
}

/// How many can be made from flowers that nobody has asked for.
int CountFromLeftovers(const Wishes& wishes, int goodId) {
    int count = FlowerShopVaseGoodMakeMgr::GetMaxMakeCount(goodId);
    for (const int flowerId : Good(goodId).GetFlowerIds()) {
        int left = Held(flowerId);
        for (const Wish& wish : wishes.items)
            left -= wish.itemId == flowerId ? wish.count : 0;
        // With 10 flowers held, 4 of them wished for and 3 needed per bouquet, 6 / 3 = 2 can be
        // made. If more are wished for than held, the result may be negative, which the caller's
        // smallest batch rules out.
        count = std::min(count, left / Good(goodId).GetVase().NeedFlowerNum);
    }
    return count;
}

/// The dearest that would fill most of a desk.
Wish ChooseForDesk(const Wishes& wishes) {
    constexpr int kSmallestBatch = 3;
    // A count of 0 means nothing has been found yet. It is tested before the prices are compared,
    // so good 0 is never looked up.
    Wish best{0, 0};
    for (const int goodId : VaseGoodsConfigMgr::Inst().GetVaseGoodIds()) {
        const int count = std::min(CountFromLeftovers(wishes, goodId), FlowerShopSaleDeskMgr::kMaxGoodsPerDesk);
        // A good already held in that number is skipped, as it can go to a desk without more being
        // made.
        if (count >= kSmallestBatch && Held(goodId) < count && VaseGoodMgr::Inst().IsCanMakeVaseGood(goodId) &&
            (best.count == 0 || Good(goodId).OrderPrice > Good(best.itemId).OrderPrice))
            best = {goodId, count};
    }
    return best;
}

// Stock for a desk comes first only while no desk is selling and no task waits for customers. Next
// comes the first wished bouquet that can be made, if need be in a smaller number than asked, and
// last the desk again. A count of 0 means that there is nothing to make.
Wish ChooseBouquets(const Wishes& wishes) {
    const Wish forDesk = ChooseForDesk(wishes);
    // A desk waits for the customers that a task counts.
    if (forDesk.count > 0 && !IsAnyDeskSelling() && !wishes.wantsCustomers)
        return forDesk;
    for (const Wish& wish : wishes.bouquets) {
        if (const int possible = FlowerShopVaseGoodMakeMgr::GetMaxMakeCount(wish.itemId); possible > 0)
            return {wish.itemId, std::min(wish.count, possible)};
    }
    return forDesk;
}

// Counts on a freshly opened form that shows the first vase: the third vase in the list takes two
// taps to the right. Parts are numbered from 1 on the buttons but from 0 in the flower list.
void Arrange(Hands& hands, const VaseGoodsData& good) {
    const std::vector<int> vases = VaseConfigMgr::Inst().GetVaseIdList();
    for (auto turns = std::ranges::find(vases, good.VaseId) - vases.begin(); turns > 0; --turns)
        hands.Tap("ObjContent/BtnRight");
    for (int part = 1; part <= kVasePartCount; ++part) {
        hands.Tap(fmt::format("BtnFlowerSel{}", part));
        hands.Tap(fmt::format("VaseFlowerItem{}", good.GetFlowerIds()[part - 1]));
    }
}

// The place is an index into GetHeldVaseGoodIds, and the list on the form must be in the same
// order for the right bouquet to be tapped.
void StockDesk(Player& player, int desk, const std::string& button, int place) {
    Hands& hands = player.hands;
    hands.Open(button, "FlowerShopSaleSelForm");
    // The first bouquet gets no tap, as the form is taken to open with it selected.
    if (place > 0)
        hands.Tap(&hands.Find("ScrollVaseGoodSel/Viewport/Content")->ChildAt(place));
    if (Held(FlowerShopSaleDeskMgr::GetHeldVaseGoodIds()[place]) > 1)
        hands.Tap("BtnCountMax");
    hands.Tap("BtnSale");
    player.Did("desk", FlowerShopSaleDeskMgr::Inst().GetDeskSaleVaseGoodCount(desk) > 0);
}

} // namespace

bool IsAnyDeskSelling() {
    for (int desk = 1; desk <= FlowerShopSaleDeskMgr::kDeskCount; ++desk) {
        if (FlowerShopSaleDeskMgr::Inst().GetDeskStateByDeskTag(desk) == FlowerShopVaseSaleDeskState::SellVaseGood)
            return true;
    }
    return false;
}

bool CollectBouquets(Player& player) {
    if (BenchState() != FlowerVaseGoodMakeState::Over)
        return false;
    player.hands.Open("MenuBtnVaseGoodMakeTip/BtnTip", "FlowerShopTimeMakeForm");
    player.hands.Tap("BtnConfirm");
    // The bench must be back at None before MakeBouquets will use it again.
    player.hands.WaitUntil([] { return BenchState() == FlowerVaseGoodMakeState::None; }, "the bouquets");
    player.Did("bouquet");
    return true;
}

bool MakeBouquets(Player& player) {
    if (!IsOpen(SystemTypeEnum::VaseGood) || BenchState() != FlowerVaseGoodMakeState::None)
        return false;
    const Wish batch = ChooseBouquets(player.wishes);
    if (batch.count == 0)
        return false;
    Hands& hands = player.hands;
    hands.Open(kShopDoor, "FlowerShopTypeMakeForm");
    Arrange(hands, Good(batch.itemId));
    // The form starts at 1, so a batch of 3 takes two taps.
    for (int count = 1; count < batch.count; ++count)
        hands.Tap("BtnCountAdd");
    hands.Tap("BtnConfirm");
    player.Did("arranging", FlowerShopVaseGoodMakeMgr::Inst().GetMakeVaseGoodId() == batch.itemId);
    return true;
}

bool ServeCustomer(Player& player) {
    for (const Ref<IDRoadOrderNpc>& npc : RoadNpcMgr::Inst().GetLandRoadOrderNpcList()) {
        auto& customer = *npc->GetBtnOrder().FindAbove<LandRoadNpcTemplate>();
        const CustomerOrder order = customer.GetOrder();
        // Hopeless means that not even one can be made now and that the bench isn't busy with it
        // either.
        const bool isHopeless = FlowerShopVaseGoodMakeMgr::GetMaxMakeCount(order.vaseGoodId) == 0 &&
                                FlowerShopVaseGoodMakeMgr::Inst().GetMakeVaseGoodId() != order.vaseGoodId;
        // A customer who can't be served is turned away only if the order is hopeless and a task
        // counts customers; the others are left to wait.
        if (!customer.IsWaiting() || !(order.CanDeliver() || (isHopeless && player.wishes.wantsCustomers)))
            continue;
        // Gold is read before the form opens, so that the sale can be proved by its rise.
        const int before = Gold();
        player.hands.Open(&customer.GetBtnOrder(), "FlowerShopOrderDetailForm");
        if (order.CanDeliver()) {
            player.hands.Tap("BtnSubmit");
            player.Did("customer", Gold() > before);
        } else {
            player.hands.Tap("BtnNotEnough");
            player.Did("turning away");
        }
        return true;
    }
    return false;
}

bool TendDesks(Player& player) {
    const std::vector<int> held = FlowerShopSaleDeskMgr::GetHeldVaseGoodIds();
    // Finds the first bouquet of which every piece held is spare. One that a wish claims even in
    // part stays off the desks.
    const auto unwanted = std::ranges::find_if(held, [&](int id) { return player.wishes.Spare(id) == Held(id); });
    for (int desk = 1; desk <= FlowerShopSaleDeskMgr::kDeskCount; ++desk) {
        const FlowerShopVaseSaleDeskState state = FlowerShopSaleDeskMgr::Inst().GetDeskStateByDeskTag(desk);
        const std::string button = fmt::format("ObjFlowerShopSaleDesk{}/BtnSaleDesk", desk);
        // Takings are collected by a tap on the desk itself, with no form. The emptied desk is
        // left for a later call to stock.
        if (state == FlowerShopVaseSaleDeskState::SellOut) {
            const int before = Gold();
            player.hands.Tap(button);
            player.Did("takings", Gold() > before);
            return true;
        }
        if (state == FlowerShopVaseSaleDeskState::NoVaseGood && unwanted != held.end()) {
            StockDesk(player, desk, button, static_cast<int>(unwanted - held.begin()));
            return true;
        }
    }
    return false;
}

} // namespace posy
