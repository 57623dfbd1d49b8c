/*
 * Plays the shop, order and island screens of the running game and compares what they show with
 * fixed values. Each test starts from the settled save through `ShopScreens`, brings the game to a
 * state with play commands or direct calls to the managers, and lets game time pass with waits. It
 * then finds objects by name with `Locate` and reads them, often as a table of `Seen` rows given
 * to `ExpectAll`. Many waits are tuned to an animation, so changing one can change what is seen.
 * The last test also reads the island's ground picture from the project folder and compares it
 * with the labels on the map.
 */
#include "content/settled_game.h"
#include "economy/rules/item_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "explore/rules/pet_explore_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/skeleton.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"
#include "shop/screens/customers/obj_land_npc_road_content.h"
#include "shop/screens/orders/obj_order_detail.h"
#include "shop/screens/vase_good_template.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace posy::content {
namespace {

/// One thing that a screen shows, read as text: shown or hidden, a picture, a text, a place or a turn.
struct Seen {
    const char* path;
    const char* reading;
    // Owned, because a test may compute it, as the one about the island's tips does with a price;
    // the two pointers are given string literals.
    std::string expected;
};

// Turns every kind of reading into text, so that one table can mix them. Numbers are compared in
// their shortest form: 230 reads as "230" and 187.5 as "187.5", with no tolerance.
std::string Read(const Seen& seen) {
    const Object& object = Locate(seen.path);
    const std::string_view reading = seen.reading;
    // Counts the parents too: an active object below a hidden one reads as "hidden".
    if (reading == "shown")
        return object.IsActiveInTree() ? "shown" : "hidden";
    if (reading == "picture")
        return object.Get<Image>().SpriteName();
    if (reading == "text")
        return object.Get<Text>().Get();
    if (reading == "x")
        return fmt::format("{}", object.Position().x);
    if (reading == "alpha")
        return fmt::format("{}", object.Alpha());
    // The fallback: any word not handled above reads the turn, so a misspelt reading does not fail
    // as such.
    return fmt::format("{}", object.Rotation());
}

// A mismatch does not stop the loop, so one run reports every wrong row.
void ExpectAll(std::initializer_list<Seen> table) {
    for (const Seen& seen : table)
        EXPECT_EQ(Read(seen), seen.expected) << seen.reading << " of " << seen.path;
}

/// Calls `visit` on every object below `top`, at any depth.
void ForEachBelow(const Object& top, const std::function<void(const Object&)>& visit) {
    for (const Object* part : top.Children()) {
        // A part comes before the parts below it, `top` itself is left out, and nothing is
        // filtered: a visitor that cares only about visible parts has to ask for that itself.
        visit(*part);
        ForEachBelow(*part, visit);
    }
}

/// A tree, a rock or a flower painted on the island's ground, as the box that it covers in the picture's units.
struct Decoration {
    std::string kind;
    Rect box; ///< y down, as in the picture; `box.max.y` is where it stands.
};

/// How far each kind of decoration reaches from the point where it stands, in its own units, y down, measured on its
/// art; what lies below that point (shadows, grass) is left out.
const std::map<std::string, Rect, std::less<>> kDecorationReach{{"grass-tuft-art", {{-34, -31}, {32, 0}}},
                                                                {"palm", {{-57, -183}, {96, 0}}},
                                                                {"rock-art", {{-50, -41}, {59, 0}}},
                                                                {"sailboat", {{-42, -78}, {43, 0}}},
                                                                {"snowy-fir", {{-47, -131}, {46, 0}}},
                                                                {"tree-art", {{-135, -298}, {143, 0}}},
                                                                {"tree-blossom-art", {{-135, -298}, {143, 0}}},
                                                                {"tree-dark-art", {{-135, -298}, {143, 0}}},
                                                                {"tree-pine-art", {{-106, -354}, {117, 0}}},
                                                                {"wildflowers-pink-art", {{-38, -43}, {36, 0}}},
                                                                {"wildflowers-white-art", {{-38, -35}, {33, 0}}}};

// Finds the decorations by matching the picture's source text, not by parsing it. An element whose
// attributes are written in another order or form is silently skipped, which is why the caller
// checks how many came back.
std::vector<Decoration> IslandDecorations() {
    std::stringstream art;
    art << std::ifstream(ProjectFolder() / "assets/Art/Explore/explore_ground.svg").rdbuf();
    // Must be a named string that outlives the loop, since the regex iterator and its matches
    // point into it.
    const std::string text = art.str();
    const std::regex use(
        R"re(<use href="#([a-z_-]+)" transform="translate\(([\d.]+) ([\d.]+)\)(?: scale\(([\d.]+)\))?"/>)re");
    std::vector<Decoration> decorations;
    // Starts at the group "woods", so that what is drawn before it is not taken for a decoration.
    for (auto it = std::sregex_iterator(text.begin() + text.find("<g id=\"woods\">"), text.end(), use);
         it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        // `at` throws for a kind without a measured reach, so new art in the picture needs an
        // entry in the table above.
        const Rect reach = kDecorationReach.at(match[1].str());
        // The scale is optional in the picture, and an unmatched group means full size.
        const float scale = match[4].matched ? std::stof(match[4].str()) : 1;
        const Vec2 stand{std::stof(match[2].str()), std::stof(match[3].str())};
        // A palm at (100, 500) with scale 2 covers (-14, 134) to (292, 500). Every reach ends at y
        // 0, so the lower edge of the box stays at the standing point whatever the scale.
        decorations.push_back({match[1].str(), {stand + reach.min * scale, stand + reach.max * scale}});
    }
    return decorations;
}

// The settled game with helpers for the shop. Its `Play` hides the one of `SettledGame` and takes
// views, so a formatted command in the list has to live only until the call returns.
class ShopScreens : public SettledGame {
protected:
    /// Runs playtest commands; a failing one throws.
    void Play(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands)
            driver.Execute(command);
    }

    /// A customer who stands at the guide's spot.
    static LandRoadNpcTemplate& WaitingCustomer() {
        // Every call raises the request again before it looks up the customer. The reference is
        // borrowed from the scene.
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
    // Longer than the wave, after which the figure has to fall back to its resting animation by
    // itself.
    driver.Execute("wait 3");
    EXPECT_EQ(figure.Current(), "idle1");

    // A greeting must not replace the walk of a customer who is already leaving. Only the
    // beginning of the name is compared, so it does not matter which walk is playing.
    customer.StartMoveOut(false);
    customer.Greet();
    EXPECT_THAT(std::string(figure.Current()), ::testing::StartsWith("walk"));
}

TEST_F(ShopScreens, AWaitingCustomersBubbleHoldsTheGoodAndTheTickButNoWords) {
    const Object& bubble = WaitingCustomer().Obj().Child("BtnOrder/SpriteVaseOrderBg");
    // Without this a hidden bubble would pass, since the loop below skips every part that is not
    // visible.
    ASSERT_TRUE(bubble.IsActiveInTree());
    ForEachBelow(bubble, [](const Object& part) {
        if (const Text* words = part.TryGet<Text>(); words && part.IsActiveInTree())
            EXPECT_EQ(words->Get(), "") << part.Name() << " in the bubble";
    });
}

TEST_F(ShopScreens, TheShopsMarksStandStillAndAlone) {
    // One piece in stock, and that piece goes on desk 1, so a single sale empties the desk.
    ItemMgr::Inst().SetItemHaveCountByItemId(14001, 1);
    ASSERT_TRUE(FlowerShopSaleDeskMgr::Inst().OnDeskStartSaleCall(1, 14001, 1));
    WaitingCustomer().StartMoveOut(true);
    // The pause gives the desk time to sell out, and the form has to be open before its order
    // slots can be looked at.
    Play({"pause 400", "form FlowerOrderForm", "wait 1"});
    std::vector<const Object*> marks{&Locate("ObjFlowerShopSaleDesk1/SpriteGoldTag"),
                                     &Locate("VaseGoodOrderSprogNpc/SpriteAngeryBg")};
    // Which orders can be handed in depends on the save, so only the marks that are showing are
    // collected.
    for (int slot = 1; slot <= 6; ++slot) {
        if (const Object& met = Locate(fmt::format("OrderItem{}/NormalOrder/CompTag", slot)); met.IsActiveInTree())
            marks.push_back(&met);
    }
    // Two marks are always in the list; the third proves that at least one order contributed its
    // own.
    ASSERT_GE(marks.size(), 3u) << "a sold-out desk, an angry customer and an order that can be handed in";
    std::vector<Vec2> scales;
    for (const Object* mark : marks) {
        EXPECT_TRUE(mark->IsActiveInTree()) << mark->Name();
        // Copied by value, in the order of `marks`, to be compared by index after the wait. A mark
        // that pulses would have another scale by then.
        scales.push_back(mark->Scale());
        ForEachBelow(*mark, [](const Object& part) { EXPECT_EQ(part.TryGet<Particles>(), nullptr) << part.Name(); });
    }
    Play({"wait 0.3"});
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i]->Scale(), scales[i]) << marks[i]->Name();
}

TEST_F(ShopScreens, ACustomerComesAndGoesAtFullStrength) {
    // Only the figure is taken over from the waiting customer; the other fields of the order keep
    // their defaults.
    const CustomerOrder stroller{.npcId = WaitingCustomer().GetOrder().npcId};
    auto& customer =
        TakePooled<LandRoadNpcTemplate>(UIMgr::Shared<ObjLandNpcRoadContent>()->Obj().Child("ObjNpcParent"));
    // So short that 0.2 seconds are enough to walk it.
    const std::vector<Vec2> way{{0, 0}, {0, 3}};
    customer.SetNpcData(stroller, {.wayIn = way, .wayOn = way, .wayOut = way}, false);
    // Read before any time has passed, when a fade-in would still be near its start.
    EXPECT_EQ(customer.Obj().Alpha(), 1);
    Play({"wait 0.2"});
    EXPECT_FALSE(customer.Obj().IsActiveInTree()) << "back in the pool as soon as it is at the end of its way";
}

TEST_F(ShopScreens, TheMakingFormMarksOnlyThePickedFlowerAndListsFlowersInTheirPlaces) {
    Play({"form FlowerShopTypeMakeForm 0", "wait 0.6", "tap BtnFlowerSel1", "tap VaseFlowerItem13003",
          "tap BtnFlowerSel2", "tap VaseFlowerItem13001", "tap BtnFlowerSel3", "tap VaseFlowerItem13002"});
    // Three need lines stand 230 apart around the middle, and the fourth is hidden.
    ExpectAll({{"BtnFlowerSel3/ImgSelected", "shown", "hidden"},
               {"VaseFlowerItem13002/ImgBeSelTag", "shown", "shown"},
               {"VaseFlowerItem13002/ImgCell", "picture", "ui_cell"},
               {"VaseFlowerItem13002", "x", "187.5"},
               {"VaseFlowerItem13006", "x", "387.5"},
               {"VaseFlowerNeed1", "x", "-230"},
               {"VaseFlowerNeed2", "x", "0"},
               {"VaseFlowerNeed3", "x", "230"},
               {"VaseFlowerNeed4", "shown", "hidden"}});

    // A vase that is taken has a line of its own, and the four share the row.
    Play({"tap FlowerShopTypeMakeForm/ObjContent/BtnRight", "wait 0.6", "tap BtnFlowerSel1", "tap VaseFlowerItem13008",
          "tap BtnFlowerSel2", "tap VaseFlowerItem13009", "tap BtnFlowerSel3", "tap VaseFlowerItem13007"});
    // Four lines stand 180 apart, centred again: -270 + 3 * 180 = 270.
    ExpectAll({{"VaseFlowerNeed1", "x", "-270"},
               {"VaseFlowerNeed2", "x", "-90"},
               {"VaseFlowerNeed3", "x", "90"},
               {"VaseFlowerNeed4", "x", "270"},
               {"VaseFlowerNeed4", "shown", "shown"}});
}

/// The parts 1 to 3 in the order in which they stand from the left, each at `x(part)`.
std::vector<int> FromTheLeft(const std::function<float(int)>& x) {
    std::vector<int> parts{1, 2, 3};
    // `x` is the projection and is called repeatedly while sorting, so it must give the same
    // answer for a part each time. With part 1 at 230, part 2 at -230 and part 3 at 0 the result
    // is 2, 3, 1.
    std::ranges::sort(parts, std::less{}, x);
    return parts;
}

float WorldX(const std::string& path) {
    // In world units, since positions within different parents could not be compared.
    return Locate(path).WorldPosition().x;
}

// The need lines stand in the parts' order; the tabs, and every good in the vase, must read the same from the left.
TEST_F(ShopScreens, TheMakingFormNamesTheThreePartsInOneOrderFromTheLeft) {
    Play({"form FlowerShopTypeMakeForm 0", "wait 0.6"});
    // The order of the tabs is the yardstick for the need lines and for the flowers in the vase.
    const std::vector<int> tabs = FromTheLeft([](int part) { return WorldX(fmt::format("BtnFlowerSel{}", part)); });

    struct Composed {
        int goodId;
        std::initializer_list<std::string_view> taps;
    };
    // The order matters: the second set of taps goes one vase to the right from where the first
    // one left the form.
    const Composed composed[] = {
        {14000,
         {"tap BtnFlowerSel1", "tap VaseFlowerItem13003", "tap BtnFlowerSel2", "tap VaseFlowerItem13001",
          "tap BtnFlowerSel3", "tap VaseFlowerItem13002"}},
        {14008,
         {"tap FlowerShopTypeMakeForm/ObjContent/BtnRight", "wait 0.6", "tap BtnFlowerSel1", "tap VaseFlowerItem13008",
          "tap BtnFlowerSel2", "tap VaseFlowerItem13009", "tap BtnFlowerSel3", "tap VaseFlowerItem13007"}}};
    for (const auto& [goodId, taps] : composed) {
        Play(taps);
        const VaseGoodsData& good = *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(goodId);
        ASSERT_TRUE(Locate("ObjVaseFlowerNeed").IsActiveInTree()) << "good " << goodId << " is composed";
        // A need line is known by the flower that it pictures.
        const auto needLineOf = [&](int part) {
            // Parts count from 1, the flowers of a good from 0.
            const std::string icon = ObjSprites::GetIconSpriteByItemTypeAndItemId(good.Flowers[part - 1].FlowerId);
            for (int line = 1; line <= kVasePartCount; ++line) {
                const std::string path = fmt::format("VaseFlowerNeed{}", line);
                if (Locate(path + "/ImgVaseFlowerTag").Get<Image>().SpriteName() == icon)
                    return WorldX(path);
            }
            // The missing line is already reported as a failure; the value returned only lets the
            // sorting finish.
            ADD_FAILURE() << "no need line for part " << part << " of good " << goodId;
            return 0.0f;
        };
        EXPECT_EQ(FromTheLeft(needLineOf), tabs) << "good " << goodId;
    }

    // Each flower is drawn under the layer that its row names.
    auto& vase = Locate("VaseSelItem2/VaseGoodMake").Get<VaseGoodTemplate>();
    // Searches at any depth, because the layer is known by its name alone. It gives 0 if there is
    // no such layer.
    const auto drawnX = [&vase](int part) {
        float x = 0;
        ForEachBelow(vase.Obj(), [&](const Object& below) {
            if (below.Name() == fmt::format("ImgVaseFlower{}", part))
                x = below.WorldPosition().x;
        });
        return x;
    };
    // The same vase object is refilled for each good, so this also covers the change from one good
    // to the next.
    for (const int goodId : VaseGoodsConfigMgr::Inst().GetVaseGoodIds()) {
        vase.SetVaseGoodId(goodId);
        EXPECT_EQ(FromTheLeft(drawnX), tabs) << "good " << goodId;
    }
}

TEST_F(ShopScreens, TheSalePickerListsEachGoodInItsPlaceOnAPlainCell) {
    for (int goodId = 14001; goodId <= 14004; ++goodId)
        ItemMgr::Inst().SetItemHaveCountByItemId(goodId, 7);
    Play({"form FlowerShopSaleSelForm 1", "wait 0.6"});
    const Object& content = Locate("ScrollVaseGoodSel/Viewport/Content");
    // The parent of the content is the viewport, whose width is the length of one page.
    const float pageWidth = content.Parent()->Size().x;
    ASSERT_GE(content.ChildCount(), 4);
    // Three goods fill a page, 220 apart, and the fourth takes the first place of the next page:
    // 145 plus the width of a page.
    const std::pair<int, float> places[] = {{0, 145}, {1, 365}, {2, 585}, {3, 145 + pageWidth}};
    for (const auto& [index, x] : places)
        EXPECT_EQ(content.ChildAt(index).Position().x, x) << "good " << index;
    EXPECT_EQ(content.ChildAt(0).Child("ImgCell").Get<Image>().SpriteName(), "ui_cell");
}

TEST_F(ShopScreens, AnOrderDetailWithoutAnOrderEmptiesItsNumbersAndSpeaksOnlyOfOrdersToCome) {
    // The game has to be stopped before another save is loaded and its strings are changed, so
    // that the next start finds them. Of the two slots with NoData only the last has a timer,
    // which makes it a cooling slot and not an idle one.
    Play({"quit"});
    driver.RunScript(ProjectFolder() / "tests/saves/orders.inc");
    Play({"set-string DS_TaskItemSaveData30002 "
          "3012_30002_2_21005;null_null_null_13003+13001-8+3-40+40_null_null_null_null_null_null_null_null_null;"
          "105-0-270-0-0_null_null_null_null",
          "set-string DS_TaskItemSaveData30004 NoData", "set-string DS_TaskItemSaveData30005 NoData",
          "set-string DS_TimerDataDate_FlowerOrderTaskItemTimer5_30005 600_2031-03-10-12-00-00", "start",
          "form FlowerOrderForm", "wait 0.6"});
    auto& detail = Locate("ObjOrderDetail").Get<ObjOrderDetail>();
    struct Case {
        int slot;
        const char* what;
        const char* tip;
        const char* expMark;
        const char* gold;
        const char* exp;
        const char* refreshX;
    };
    // The experience mark keeps what the last order showed; the renew button stays where it was for an idle slot.
    const Case cases[] = {{1, "an order that pays experience", "hidden", "shown", "610", "35", "-200"},
                          {4, "an idle slot", "hidden", "shown", "", "", "-200"},
                          {5, "a cooling slot", "shown", "shown", "", "", "0"},
                          {2, "an order that pays none", "hidden", "hidden", "270", "", "-200"},
                          {4, "an idle slot", "hidden", "hidden", "", "", "-200"},
                          {0, "no slot", "shown", "hidden", "", "", "0"}};
    // Each case begins with what the one before it left on the panel, so the order is part of the
    // test. Slot 4 comes twice: after slot 1, when the experience mark is showing, and after slot
    // 2, when it is hidden.
    for (const Case& shown : cases) {
        // Names the case in a failure, since `ExpectAll` reports only the reading and the path.
        SCOPED_TRACE(shown.what);
        detail.ShowOrderDetail(shown.slot);
        ExpectAll({{"ObjOrderDetail/TextNoOrderTip", "shown", shown.tip},
                   {"ObjOrderReward/RawImgExpTag", "shown", shown.expMark},
                   {"ObjOrderReward/TextRewardGold", "text", shown.gold},
                   {"ObjOrderReward/TextAddExpNum", "text", shown.exp},
                   {"ObjOrderDetail/BtnRefresh", "x", shown.refreshX}});
    }
}

TEST_F(ShopScreens, AnOrderFormIsTitledAsTheLayoutSays) {
    // Shared before the form is opened, as `ShowSecondForm` is not told whose order it is to show.
    UIMgr::Share(WaitingCustomer());
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerShopOrderDetailForm);
    Play({"wait 0.6"});
    ExpectAll({{"FlowerShopOrderDetailForm/ObjContent/Ribbon/TextTitle", "text", "An Order"}});
}

TEST_F(ShopScreens, AVaseReportsItsGoodOnceTheLastFlowerHasLanded) {
    Object& form = FormMgr::Inst().GetForm(FormNames::FormName_FlowerShopSaleSelForm)->GetFormObj();
    auto& vase = form.Child<VaseGoodTemplate>("ObjContent/VaseGoodShow");
    const VaseGoodsData& good = *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(14001);
    // Holds the good that the vase names at the moment of each call, which shows how often and
    // when it reports.
    std::vector<int> reported;
    vase.SetVaseGoodMakeOverCallFunc([&] { reported.push_back(vase.GetVaseGoodId()); });
    // Setting a whole good at once gives its id immediately and reports nothing: 14000 is not in
    // the list checked at the end.
    vase.SetVaseGoodId(14000);
    EXPECT_EQ(vase.GetVaseGoodId(), 14000);

    vase.SetVaseId(good.VaseId);
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag) {
        vase.AddFlowerId(partTag, good.Flowers[partTag - 1].FlowerId);
        // Still 0 right after the third flower is added, because that one is falling; the wait
        // that follows lets it land and completes the good.
        EXPECT_EQ(vase.GetVaseGoodId(), 0);
        driver.Execute("wait 2");
    }
    EXPECT_EQ(vase.GetVaseGoodId(), 14001);

    // A flower that is taken out while it falls completes nothing.
    vase.AddFlowerId(2, good.Flowers[1].FlowerId);
    // Flower 0 empties the part. No time passes between the two calls, so the new flower cannot
    // have landed.
    vase.AddFlowerId(2, 0);
    driver.Execute("wait 2");
    EXPECT_EQ(vase.GetVaseGoodId(), 0);
    // Exactly one report in the whole test: neither the ready-made good nor the flower taken out
    // added another.
    EXPECT_THAT(reported, ::testing::ElementsAre(14001));
}

TEST_F(ShopScreens, TheTruckComesEmptyEvenForAnOrderThatIsReady) {
    MarketOrderTaskMgr& market = MarketOrderTaskMgr::Inst();
    // Enough of every flower from 13001 to 13024 for the next order to be ready as soon as it
    // arrives.
    for (int flowerId = 13001; flowerId <= 13024; ++flowerId)
        ItemMgr::Inst().SetItemHaveCountByItemId(flowerId, 999);
    ASSERT_TRUE(market.OnMarketOrderTaskBeSubmit());
    market.OnMarketOrderGetRewardCall();
    // A day away, so that the next order is there. The check that follows makes sure that it can
    // already be handed in, without which a hidden tip would prove nothing.
    driver.Execute("pause 86400");
    ASSERT_TRUE(market.CanSubmit());

    const auto& truck = Locate("ObjMarketCar/ObjCarAnim/SkeletonCar").Get<Skeleton>();
    EXPECT_EQ(truck.Current(), "kongche");
    EXPECT_FALSE(Locate("MarketOrderCompTip").IsActive());
    // Covers the arrival. Until it is over the tip is held back, although the order is ready.
    driver.Execute("wait 2.1");
    EXPECT_EQ(truck.Current(), "idle_kongche");
    EXPECT_TRUE(Locate("MarketOrderCompTip").IsActive());
    Play({"wait 1"});
    EXPECT_EQ(Locate("MarketOrderCompTip").Rotation(), 25) << "it rests tilted between its swings";
}

TEST_F(ShopScreens, TheDogsMapsShowAtOnceAndThePreviewsKeepTheirPictures) {
    // Much shorter than the 0.6 seconds given to forms elsewhere, so a map that faded in would
    // still be below full alpha.
    Play({"form PetExploreForm", "wait 0.05"});
    ExpectAll({{"ExploreMapItem5", "alpha", "1"}});
    Play({"wait 0.6", "tap ExploreMapItem3/BtnItem"});
    ExpectAll({{"RewardItem3/ImgIcon", "picture", "icon_gift"}});
}

TEST_F(ShopScreens, TheDogsFindPopsUpAndThenBreathesByATwentyFifth) {
    PetExploreMgr& pet = PetExploreMgr::Inst();
    pet.BuyRun(1, PetExploreCost::Free);
    // Brings the dog home early; the loop for the tip then waits until the find is showing.
    pet.BuySpeedUp();
    Play({"until shown BtnBuildPetExplore/ImgTipBg = true", "wait 0.4"});
    const Object& box = Locate("BtnBuildPetExplore/ImgTipBg/ImgTipTag");
    // Starts from the current scale, after 0.4 seconds in which the pop-up has settled; its larger
    // swing would spoil the extremes.
    float least = box.Scale().x, most = least;
    // 50 steps of 0.05 seconds watch the box for 2.5 seconds, which has to include a whole breath.
    for (int step = 0; step < 50; ++step) {
        Play({"wait 0.05"});
        least = std::min(least, box.Scale().x);
        most = std::max(most, box.Scale().x);
    }
    // A twenty-fifth is 0.04 to either side of 1. The tolerance allows for samples that just miss
    // the turning point.
    EXPECT_NEAR(most, 1.04f, 0.005f);
    EXPECT_NEAR(least, 0.96f, 0.005f);
}

TEST_F(ShopScreens, TheIslandsTipsSayWhatTheyWereOpenedWith) {
    Play({"scene Scenes/ModelFindMapScene", "until reachable MapPlace1/BtnPlace = true", "tap MapPlace1/BtnPlace",
          "wait 0.5", "tap ObjTeamSel1/BtnTeam", "tap BtnToFind", "wait 1.5", "tap ObjTeam1/BtnTeam", "wait 0.5"});
    // Kept as text to compare with later; it must not be 0, or a price that ran down would look
    // unchanged.
    const std::string price = Locate("BtnTimeUp/TextCost").Get<Text>().Get();
    EXPECT_NE(price, "0");
    // A day passes with the tip open, and the price has to stay as it was when the tip was opened.
    Play({"pause 86400"});
    ExpectAll({{"BtnTimeUp/TextCost", "text", price}});
    Play({"back", "wait 0.5", "reveal MapPlace16", "tap MapPlace16/BtnLockTip", "wait 0.5"});
    ExpectAll({{"ObjModelMapLockTip/ObjContent/Ribbon/TextTitle", "text", "Not Open Yet"}});
}

TEST_F(ShopScreens, TheTeamsToChooseFromStandSideBySideOrAloneInTheMiddle) {
    // Used before and after the restart, so it begins by entering the scene and waits until the
    // place can be tapped.
    const auto choosePlaceOne = [this] {
        Play({"scene Scenes/ModelFindMapScene", "until reachable MapPlace1/BtnPlace = true", "tap MapPlace1/BtnPlace",
              "wait 0.5"});
    };
    choosePlaceOne();
    EXPECT_EQ(Locate("ObjTeamSel1").Position(), Vec2(-180, -300));
    EXPECT_EQ(Locate("ObjTeamSel2").Position(), Vec2(180, -300));

    // Written while the game is stopped, so that it starts with the first team already away.
    Play({"quit", "set-string DS_ModelMapFindTeamState1001 2_22002_2031-03-10-12-00-00", "start"});
    choosePlaceOne();
    EXPECT_FALSE(Locate("ObjTeamSel1").IsActiveInTree()) << "the first team is out";
    // The team that is left moves from 180 to the middle.
    EXPECT_EQ(Locate("ObjTeamSel2").Position(), Vec2(0, -300));
}

TEST_F(ShopScreens, NothingOnTheIslandsGroundStandsBeforeAPlacesName) {
    const std::vector<Decoration> decorations = IslandDecorations();
    // Guards against a picture whose source no longer fits the pattern: with no decorations found,
    // every name would pass.
    ASSERT_GT(decorations.size(), 100u);
    Play({"scene Scenes/ModelFindMapScene", "wait 0.1"});
    // The size of the ground picture in its own units, the ones in which the decorations are
    // measured.
    constexpr Vec2 kArtSize{2000, 2800};
    for (int place = 1; place <= 16; ++place) {
        // Centred, so that no name slides in from the edge.
        Play({fmt::format("reveal MapPlace{}", place), "wait 0.1"});
        // Read again for each place, because revealing a place scrolls the map and moves the
        // ground in the world.
        const Rect ground = Locate("ScrollMap/Viewport/Content").WorldRect();
        const Object& name = Locate(fmt::format("MapPlace{}/ImgNormal/TextName", place));
        // The box of the letters themselves and not of the text object, brought from the text's
        // own space into the world.
        const Rect ink = name.WorldTransform() * name.Get<Text>().InkRect();
        const auto toArt = [&](Vec2 world) {
            // The place within the ground from 0 to 1, with y turned over because the picture
            // counts downwards. On a ground from (0, 0) to (10, 14) the point (5, 10.5) gives
            // (0.5, 0.75) and so (1000, 700) in the picture.
            const Vec2 fraction = (world - ground.min) / ground.Size();
            return Vec2{fraction.x, 1 - fraction.y} * kArtSize;
        };
        // Turning y over swaps top and bottom, so the smaller corner in the picture comes from the
        // upper edge in the world.
        const Rect label{toArt({ink.min.x, ink.max.y}), toArt({ink.max.x, ink.min.y})};
        for (const Decoration& decoration : decorations) {
            // What stands lower in the picture is nearer to the viewer. With the top of a name at
            // 500, a tree standing at 520 is before it and fails if the two boxes also meet.
            const bool standsBefore = decoration.box.max.y > label.min.y;
            EXPECT_FALSE(standsBefore && decoration.box.Overlaps(label))
                << decoration.kind << " standing at " << decoration.box.Center().x << ", " << decoration.box.max.y
                << " covers the name of place " << place << " (" << name.Get<Text>().Get() << ", " << label.min.x << " "
                << label.min.y << " " << label.max.x << " " << label.max.y << ")";
        }
    }
}

} // namespace
} // namespace posy::content
