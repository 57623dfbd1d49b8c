/*
 * Four chores that work the greenhouse trays, the lab and the star manual through the player's
 * hands. Each asks the rule managers whether there is work and returns false without a touch if
 * there is none. Otherwise it opens the form, taps, and gives `Did` a fresh reading of the game's
 * state as proof that the touch worked. What to sow or star follows from the player's wishes, and
 * sowing also counts what the trays already hold.
 */
#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "soak/player/player.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

CultivatePenStateStruct Tray(int index) {
    return FlowerCultivateMgr::Inst().GetCultivatePenStateByPenIndex(index);
}

std::string TrayPath(int index) {
    return fmt::format("PenItem{}", index);
}

// A locked tray is not free, and neither is one whose plant is done but not yet collected.
bool IsFree(int index) {
    return Tray(index).PenLockState == PenLock::Unlocked && Tray(index).PenPlantState == PenPlant::Empty;
}

// The unused wishes are there so that this fits as the filter that `NextFlower` takes.
bool CanSow(const Wishes&, int flowerId) {
    return std::ranges::count(FlowerUnlockAndStarMgr::Inst().GetCanBeSeededUnlockFlowerIds(), flowerId) > 0;
}

int SeedlingsInTrays(int flowerId) {
    int count = 0;
    // Trays count from 1. A free tray adds nothing, whatever seed its state still names. Two busy
    // trays of this flower with 3 seedlings each give 6.
    for (int index = 1; index <= kPenCount; ++index)
        count += Tray(index).PlantSeedId == flowerId && !IsFree(index) ? Tray(index).HarvestSeedlingNum : 0;
    return count;
}

int FlowerToSow(const Wishes& wishes) {
    const auto coming = [&](int flowerId) { return wishes.SpareSeedlings(flowerId) + SeedlingsInTrays(flowerId); };
    std::map<int, int> supply = FlowerSupply();
    // The map runs by ascending id, so the lowest flower that is asked for or short wins. With 4
    // entries in `flowersToWater`, 1 spare seedling and 2 in trays, 3 < 4 makes it short.
    for (auto& [flowerId, count] : supply) {
        const bool isAskedFor = std::ranges::count(wishes.flowersToSow, flowerId) > 0;
        if ((isAskedFor || coming(flowerId) < std::ranges::count(wishes.flowersToWater, flowerId)) &&
            CanSow(wishes, flowerId))
            return flowerId;
        // Reached only by flowers that are not sown at once. Their future harvest joins the
        // supply, so that `NextFlower` sees what is already on its way: 5 in stock and 3 seedlings
        // that yield 2 each count as 11.
        count += coming(flowerId) * YieldOf(flowerId);
    }
    return wishes.NextFlower(supply, CanSow);
}

void HurryTray(Player& player, int index) {
    const int price = FlowerCultivateMgr::Inst().GetPenSpeedUpPrice(index);
    // The price may be at most a tenth of the diamonds: 30 needs 300. It is tested first because
    // `FirstTimeToday` uses up the day merely by being asked.
    if (price * 10 > Diamonds() || !player.FirstTimeToday("tray speed-up"))
        return;
    player.hands.Tap("BtnSpeedGem");
    player.Did("tray speed-up", Tray(index).PenPlantState == PenPlant::Done);
}

/// The best flower whose next star is paid for.
int FlowerToStar(const Wishes& wishes) {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    // Of the flowers that qualify the highest id counts as best, and 0 means none. A
    // `flowerToStar` of 0 leaves the choice open, while another value rules out all other flowers.
    int best = 0;
    for (const int flowerId : flowers.GetUnlockFlowerIds()) {
        if ((wishes.flowerToStar == 0 || wishes.flowerToStar == flowerId) &&
            flowers.IsFlowerCanStarUp(flowerId, GeneConfigMgr::kAnyQuality))
            best = std::max(best, flowerId);
    }
    return best;
}

} // namespace

bool TendTrays(Player& player) {
    int waiting = 0;
    for (int index = 1; index <= kPenCount; ++index)
        waiting += IsFree(index) || Tray(index).PenPlantState == PenPlant::Done ? 1 : 0;
    if (!IsOpen(SystemTypeEnum::Cultivate) || waiting == 0)
        return false;
    Hands& hands = player.hands;
    // Collecting a plant can raise the level, so the level from before the first tap is kept to
    // compare with.
    const int level = Level();
    hands.Open("BtnBuildGreenHouse", "CultivateForm");
    for (int index = 1; index <= kPenCount; ++index) {
        // There is no `continue` here: a tray emptied by this tap is sown again further down in
        // the same pass.
        if (Tray(index).PenPlantState == PenPlant::Done)
            hands.Tap(TrayPath(index));
        if (Level() > level)
            break; // The drawer lists a new level's flower from its next opening on.
        if (!IsFree(index))
            continue;
        hands.Tap(TrayPath(index));
        // The flower is chosen anew for each tray, because the one just sown now counts in
        // `SeedlingsInTrays`.
        hands.Tap(fmt::format("SeedItem{}", FlowerToSow(player.wishes)));
        player.Did("sowing", !IsFree(index));
        HurryTray(player, index);
    }
    return true;
}

bool BuyTray(Player& player) {
    // Buys one tray per call, the first locked one that can be paid for. While the feature is
    // closed the loop does not start.
    for (int index = 1; index <= kPenCount && IsOpen(SystemTypeEnum::Cultivate); ++index) {
        if (Tray(index).PenLockState == PenLock::Unlocked || !FlowerCultivateMgr::IsPenAffordable(index))
            continue;
        player.hands.Open("BtnBuildGreenHouse", "CultivateForm");
        player.hands.Open(TrayPath(index), "CultivateUnlockPenForm");
        player.hands.Tap("BtnUnlock");
        player.Did("new tray", IsFree(index));
        return true;
    }
    return false;
}

bool UnlockFlower(Player& player) {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    if (!IsOpen(SystemTypeEnum::Laboratory) || flowers.GetCanUnlockFlowerIds().empty())
        return false;
    // Only the lowest id is considered, so a higher one waits until this one is paid for. The
    // minimum needs a list that is not empty, which the check above ensures.
    const int flowerId = std::ranges::min(flowers.GetCanUnlockFlowerIds());
    if (!FlowerUnlockAndStarMgr::FlowerSeedIsMeetUnlockConditon(flowerId))
        return false;
    player.hands.Open("BtnBuildLaboratory", "GeneLabForm");
    player.hands.Tap(fmt::format("GeneLabFlowerSeedItem{}/BtnItem", flowerId));
    player.hands.Tap("BtnUnlock1");
    player.hands.Wait(2);
    player.Did("lab", flowers.IsFlowerUnlocked(flowerId));
    return true;
}

bool BuyStar(Player& player) {
    const int flowerId = IsOpen(SystemTypeEnum::CultivateManual) ? FlowerToStar(player.wishes) : 0;
    if (flowerId == 0)
        return false;
    Hands& hands = player.hands;
    // Read before the tap, since only a rise in the star level proves that the star was bought.
    const int before = FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(flowerId);
    hands.Open("MenuBtnCultivateManual", "CultivateManualForm");
    // Flowers of quality 1 need no tab. Higher ones lie behind their own: quality 3 taps
    // "BtnType3" first.
    if (const int quality = GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId)->Quality; quality > 1)
        hands.Tap(fmt::format("BtnType{}", quality));
    hands.Open(fmt::format("FlowerItem{}/BtnItem", flowerId), "FlowerStarUpForm");
    hands.Tap("BtnStarUp");
    hands.Wait(2);
    player.Did("star", FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(flowerId) > before);
    return true;
}

} // namespace posy
