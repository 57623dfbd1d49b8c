#pragma once

#include <map>
#include <vector>

namespace posy {

struct LandLvUpData;

int Held(int itemId);
int Gold();
int Diamonds();
int Seedlings(int flowerId);
/// Null once all are open.
const LandLvUpData* NextPlot();

struct Wish {
    int itemId;
    int count;
};

/// What the tasks, the lab, the orders and the customers ask for at this moment.
struct Wishes {
    static Wishes Read();

    /// What is held beyond the goals' needs.
    int Spare(int itemId) const;
    int SpareSeedlings(int flowerId) const;

    /// The flower to grow next, of those that `isOffered`: the first that the `supply` leaves a wish short of, or
    /// else the scarcest of the good ones. 0 if none is offered.
    int NextFlower(std::map<int, int> supply, bool (*isOffered)(const Wishes&, int flowerId)) const;

    std::vector<Wish> items; ///< The most urgent first.
    /// For the goals, which are the main tasks, the next plot and the lab.
    std::map<int, int> keptItems, keptSeedlings;
    std::vector<Wish> bouquets; ///< To be made, the most urgent first.
    std::vector<int> flowersToSow, flowersToWater;
    int flowerToStar = 0;
    int tripMap = 0;
    bool wantsCustomers = false;
    bool wantsWatering = false;
};

/// The flowers that are held or still to be harvested from the plots.
std::map<int, int> FlowerSupply();
/// All that one seedling gives.
int YieldOf(int flowerId);

} // namespace posy
