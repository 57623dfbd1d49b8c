/*
 * Runs the simulated player's errands outside the garden and the flower shop: the well, free
 * packs, the item shop, the pet's trips and the warehouse. Each errand first reads the game's
 * rules to see whether it is worth doing, and returns false before opening any form if not.
 * Otherwise it works the screen through player.hands, reports to player.Did, mostly with a check
 * that the game's state has changed, and returns true. What to buy and what to save for comes from
 * player.wishes.
 */
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/shops/gold_shop_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "economy/rules/wanli_well_mgr.h"
#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "soak/player/player.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

// The order matters: a tab's place here, plus one, is the number in its button's name.
constexpr std::array kShopTabs{1003, 1002, 1001};
constexpr int kDewdropId = 10200;
/// Enough for the last tray, or for several new boards.
constexpr int kDiamondsToKeep = 130;
/// Less gold than this is not worth a visit to the shop.
constexpr int kSpree = 5000;

bool IsOutOfEnergy() {
    return Held(CommonMgr::EnergyItemId) == 0;
}

// Both the energy shop and the gold shop come here as a DailyShop. The pack must have stopped
// being free afterwards, which shows that the tap was taken.
bool TakeFreePack(Player& player, const DailyShop& shop, const char* button, std::string_view form,
                  const char* feature) {
    if (!shop.IsPackFree(1))
        return false;
    player.hands.Open(button, form);
    player.hands.Tap("BtnBuyItem1");
    player.Did(feature, !shop.IsPackFree(1));
    return true;
}

struct Offer {
    std::size_t tab;
    const ShopGroupData* goods;
};

/// For diamonds while they are plenty, or else for gold.
std::optional<Offer> FindAffordable(int itemId, int goldToKeep) {
    // A gold offer is only remembered while the search goes on, so a diamond offer in a later tab
    // still wins. Of several gold offers the last one stays.
    std::optional<Offer> found;
    for (std::size_t tab = 0; tab < kShopTabs.size(); ++tab) {
        const int group = ShopConfigMgr::Inst().GetShopConfigDataById(kShopTabs[tab])->GroupIds.front();
        for (const ShopGroupData* goods : ShopGroupConfigMgr::Inst().GetShopItemsByGroupType(group)) {
            if (goods->GoodsId != itemId || goods->GoodsType != ShopGoodsType::Item)
                continue;
            // With 200 diamonds, a price of up to 70 is accepted.
            if (goods->PriceType == ItemTypeEnum::Gem && goods->PriceNum <= Diamonds() - kDiamondsToKeep)
                return Offer{tab, goods};
            if (goods->PriceType == ItemTypeEnum::Gold && goods->PriceNum <= Gold() - goldToKeep)
                found = Offer{tab, goods};
        }
    }
    return found;
}

// The wish's count is the number to hold in the end, not the number to buy. Holding 3 with a wish
// for 5, and getting 1 at a time, means two purchases.
bool Buy(Player& player, Wish wish, int goldToKeep = 0) {
    const auto nextOffer = [&] {
        return Held(wish.itemId) < wish.count ? FindAffordable(wish.itemId, goldToKeep) : std::nullopt;
    };
    const std::optional<Offer> offer = nextOffer();
    if (!offer)
        return false;
    Hands& hands = player.hands;
    hands.Open("ObjMenuTR/BtnShop", "GemsShopForm");
    if (const std::string tab = fmt::format("ImgNormalType{}/BtnType", offer->tab + 1); hands.Find(tab))
        hands.Tap(tab);
    hands.Tap(fmt::format("GemShopItem{}", offer->goods->Id));
    // The offer is worked out anew after each purchase. The loop ends when enough is held, when
    // nothing is affordable, which gives null goods, or when another offer has become the choice;
    // that one is left to a later call.
    while (nextOffer().value_or(Offer{}).goods == offer->goods) {
        const int before = Held(wish.itemId);
        hands.Tap("BtnBuy");
        player.Did("item shop", Held(wish.itemId) > before);
    }
    return true;
}

/// Gold that neither the lab nor the next plot needs goes into the cheapest star there is.
bool BuyStarMaterials(Player& player) {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    const LandLvUpData* plot = NextPlot();
    // Gold less the spare part is what the wishes claim. With 20000 gold, 15000 of it spare, and a
    // plot for 4000, 9000 is kept, and the visit needs at least 14000.
    const int goldToKeep = Gold() - player.wishes.Spare(CommonMgr::GoldItemId) + (plot ? plot->UnlockCost : 0);
    if (!IsOpen(SystemTypeEnum::CultivateManual) || player.wishes.flowerToStar != 0 || Gold() < goldToKeep + kSpree)
        return false;
    // Flowers already at their own highest level are left out, so that they cannot set the level
    // to buy for.
    int fewestStars = kMaxFlowerStarLv;
    for (const int flowerId : flowers.GetUnlockFlowerIds()) {
        if (flowers.GetFlowerStarLv(flowerId) < GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId)->MaxLv)
            fewestStars = std::min(fewestStars, flowers.GetFlowerStarLv(flowerId));
    }
    // Stops at the first material bought, so one call deals with one item.
    return std::ranges::any_of(FlowerUnlockAndStarMgr::GetStarUpNeedItemAndNum(fewestStars), [&](const auto& need) {
        return Buy(player, {need.itemId, need.num}, goldToKeep);
    });
}

} // namespace

bool DrawFromWell(Player& player) {
    constexpr int kWorthTheWalk = 4;
    // Goes only with no energy left, so energy above zero afterwards proves that the draw worked.
    if (!IsOpen(SystemTypeEnum::WanliWell) || !IsOutOfEnergy() ||
        WanliWellMgr::Inst().GetHaveDoneEnergyNum() < kWorthTheWalk)
        return false;
    player.hands.Open("BtnTreviFountain", "TheviFountainForm");
    player.hands.Tap("BtnGet");
    player.Did("well", !IsOutOfEnergy());
    return true;
}

bool TakeFreePacks(Player& player) {
    // Takes one pack at most per call. The energy pack waits until energy has run out; the gold
    // pack is taken whenever it is free.
    return (IsOpen(SystemTypeEnum::EnergyShop) && IsOutOfEnergy() &&
            TakeFreePack(player, EnergyShopMgr::Inst(), "ObjMenuTC/BtnEnergy", "EnergyShopForm", "energy shop")) ||
           (IsOpen(SystemTypeEnum::GoldShop) &&
            TakeFreePack(player, GoldShopMgr::Inst(), "ObjMenuTC/BtnGolds", "GoldShopForm", "gold shop"));
}

bool BuySupplies(Player& player) {
    if (!IsOpen(SystemTypeEnum::BaseShop))
        return false;
    // The huge count can't be reached, so only the price ends the spree. The diamond reserve still
    // holds, but no gold is kept back.
    if (player.isWasteful && player.FirstTimeToday("spree"))
        return Buy(player, {kDewdropId, std::numeric_limits<int>::max()});
    return std::ranges::any_of(player.wishes.items, [&](const Wish& wish) { return Buy(player, wish); }) ||
           BuyStarMaterials(player);
}

bool TendPet(Player& player) {
    const PetExploreMgr& pet = PetExploreMgr::Inst();
    Hands& hands = player.hands;
    if (pet.GetPetExploreState() == PetExploreState::Finished && hands.Find("BtnBuildPetExplore/ImgTipBg")) {
        hands.Open("BtnBuildPetExplore/ImgTipBg/BtnTip", "GetRewardForm");
        player.Did("trip", pet.GetPetExploreState() == PetExploreState::Idle);
        return true;
    }
    // A wish for no particular map comes as 0 and means the first one, which is sent without
    // tapping a map.
    const int map = std::max(player.wishes.tripMap, 1);
    if (!IsOpen(SystemTypeEnum::PetExplore) || pet.GetPetExploreState() != PetExploreState::Idle ||
        !pet.HasStartsLeft(PetExploreCost::Free) || PetExploreMgr::GetMapForPlayer(map).NeedICoin > Gold())
        return false;
    hands.Open("BtnBuildPetExplore", "PetExploreForm");
    if (map > 1)
        hands.Tap(fmt::format("ExploreMapItem{}/BtnItem", map));
    hands.Tap("BtnFree");
    player.Did("sending the pet", pet.GetPetExploreState() == PetExploreState::Exploring);
    return true;
}

bool LookIntoWarehouse(Player& player) {
    // The level is tested first, so below level 3 the day's visit is not even asked about.
    if (Level() < 3 || !player.FirstTimeToday("warehouse"))
        return false;
    player.hands.Open("BtnBuildWareHouse", "WareHouseForm");
    player.hands.Tap("BtnFlowerArt");
    player.hands.Tap("BtnProp");
    player.Did("warehouse");
    return true;
}

} // namespace posy
