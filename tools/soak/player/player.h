#pragma once

#include "soak/player/hands.h"
#include "soak/player/wishes.h"

#include <set>

namespace posy {

enum class SystemTypeEnum;

/// The bot as its chores know it.
class Player {
public:
    explicit Player(Session& session) : hands(session) {}

    /// Notes the use of a feature, and fails unless the game showed its effect.
    void Did(const std::string& feature, bool hadEffect = true);
    int TimesDone(const std::string& feature) const;
    std::vector<std::string> UnusedFeatures() const;
    /// True the first time that it is asked on each day.
    bool FirstTimeToday(const std::string& habit);

    Hands hands;
    Wishes wishes;
    /// A wasteful player digs up all that regrows, keeps nothing for later, and spends gold as it comes.
    bool isWasteful = false;

private:
    std::map<std::string, int> m_uses;
    std::map<std::string, std::string> m_lastDayOfHabit;
};

bool IsOpen(SystemTypeEnum feature);
int Level();
bool IsAnyDeskSelling();

/// A chore starts on the idle land, may leave forms open, and returns whether it found anything to do.
using Chore = bool (*)(Player&);

// The garden.
bool Harvest(Player& player);
bool Plant(Player& player);
bool Water(Player& player);
bool UseHourglass(Player& player);
bool DigUp(Player& player);
bool BuyPlot(Player& player);

// The greenhouse, the lab and the manual.
bool TendTrays(Player& player);
bool BuyTray(Player& player);
bool UnlockFlower(Player& player);
bool BuyStar(Player& player);

// The flower shop.
bool CollectBouquets(Player& player);
bool MakeBouquets(Player& player);
bool ServeCustomer(Player& player);
bool TendDesks(Player& player);

// The board and the truck.
bool DeliverOrders(Player& player);
bool OpenOrderBox(Player& player);
bool RenewOrders(Player& player);
bool LoadTruck(Player& player);

// The tasks.
bool TendMainTasks(Player& player);
bool ClaimFavour(Player& player);
bool ClaimDailyTask(Player& player);
bool ClaimMilestone(Player& player);

// Errands.
bool DrawFromWell(Player& player);
bool TakeFreePacks(Player& player);
bool BuySupplies(Player& player);
bool TendPet(Player& player);
bool ExploreIsland(Player& player);
bool LookIntoWarehouse(Player& player);

} // namespace posy
