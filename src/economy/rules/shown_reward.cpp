/*
 * Turns the popup's text parameter into entries and can pay those same entries out again. Parse
 * sorts them into wealth and items, and GrantAgain sends both lists through Grant, which picks the
 * manager that books each entry.
 */
#include "economy/rules/shown_reward.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/saved_string.h"
#include "land/rules/flower_seedling_mgr.h"
#include "runtime/core/log.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

constexpr int kItemType = 1;
constexpr int kSeedlingType = 2;

void Grant(const ShownReward::Entry& entry) {
    PlayerMgr& player = PlayerMgr::Inst();
    // Seedlings are tested first because their id is a flower's, which could equal the id of a
    // currency.
    if (entry.isSeedling)
        FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(entry.id, 1, entry.count);
    else if (entry.id == CommonMgr::GoldItemId) // Only the pet's trips offer doubling.
        player.AddPlayerGoldCount(entry.count, SystemTypeEnum::PetExplore, false);
    else if (entry.id == CommonMgr::DiamondItemId)
        player.AddPlayerDiamondCount(entry.count, false);
    else if (entry.id == CommonMgr::EnergyItemId)
        player.AddPlayerEnergyCount(entry.count, false);
    else if (entry.id == CommonMgr::ExpItemId)
        player.AddPlyerExp(entry.count, false);
    else
        ItemMgr::Inst().AddItemHaveCountByItemId(entry.id, entry.count);
}

} // namespace

std::optional<ShownReward> ShownReward::Parse(std::string_view parameter) {
    try {
        ShownReward reward;
        SavedString fields(parameter);
        // The order of this list is the order of the fields in the text. A zero count is still
        // read, just not kept, so the fields after it stay in place.
        for (const int id : {CommonMgr::DiamondItemId, CommonMgr::GoldItemId, CommonMgr::ExpItemId}) {
            if (const int count = fields.Int(); count > 0)
                reward.wealth.push_back({id, count});
        }
        reward.offersDouble = fields.Int() != 0;
        while (!fields.AtEnd()) {
            SavedString item = fields.Fields('-');
            // Braces evaluate their elements from left to right, so the three reads take id, count
            // and type in that order.
            reward.items.push_back({item.Int(1), item.Int(), item.Int(kItemType, kSeedlingType) == kSeedlingType});
        }
        return reward;
    } catch (const BadSavedEntry& error) {
        // A bad field anywhere drops the entire reward, including the entries already read.
        LogWarning("Cannot show the reward \"{}\": {}", parameter, error.what());
        return std::nullopt;
    }
}

void ShownReward::GrantAgain() const {
    std::ranges::for_each(wealth, Grant);
    std::ranges::for_each(items, Grant);
}

} // namespace posy
