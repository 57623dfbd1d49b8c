#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace posy {

struct GeneData;

enum class FlowerUnlockState { Locked = 0, CanUnlock = 1, Unlocked = 2 };

/// One line of the price of a flower or of a star.
struct FlowerNeed {
    int itemId = 0;
    int num = 0;
    bool isSeedling = false; ///< Seedlings of the flower `itemId`, in place of the item.

    int Held() const;
    bool IsMet() const { return Held() >= num; }
    void Spend() const;
};

/// The player's progress with the flowers: which are unlocked, their stars, and which may be planted.
class FlowerUnlockAndStarMgr : public Singleton<FlowerUnlockAndStarMgr> {
public:
    void InitData();

    // Each takes the whole price and grants what it buys, or does nothing.
    bool TryBuyFlower(int flowerId);
    bool TryBuyStar(int flowerId);
    // The caller has taken the price.
    void UnlockFlower(int flowerId);
    void SetFlowerStarLv(int flowerId, int starLv);

    void OnPlayerLvUpCall();
    void OnItemHaveCountChange() const { RefreshStarUpHint(); }
    void OnLaboratorySystemOpenCall() const { canUnlockListChanged(); }
    void OnCultivateManualSystemOpenCall() const { cultivateManualOpened(); }

    /// An id that is no flower reads as unlocked, at one star.
    bool IsFlowerUnlocked(int flowerId) const;
    int GetFlowerStarLv(int flowerId) const;
    FlowerUnlockState GetFlowerUnlockState(int flowerId) const;

    /// By quality, gold last.
    const std::vector<int>& GetAllFlowerIds() const { return m_pAllFlowerIds; }
    // Every flower is in one of these four: gold flowers are never offered for unlocking.
    const std::vector<int>& GetUnlockFlowerIds() const { return m_pUnlockFlowerIds; }
    const std::vector<int>& GetCanUnlockFlowerIds() const { return m_pCanUnlockFlowerIds; }
    const std::vector<int>& GetLockFlowerIds() const { return m_pLockFlowerIds; }
    static const std::vector<int>& GetGoldQuilityFlowerIds();

    /// What the greenhouse grows: the seedable flowers whose level the player has reached.
    const std::vector<int>& GetCanBeSeededUnlockFlowerIds() const { return m_pCanBeSeededUnlockFlowerIds; }
    /// What the seed picker lists: the greenhouse's flowers once it is open, and any flower with seedlings.
    std::vector<int> GetCanBeSeededFlowerIds() const;
    std::vector<int> GetCanBeSeededAndNameAccordStrFlowerIds(std::string_view typed) const;

    /// The price of the star after `starLv`.
    static std::vector<FlowerNeed> GetStarUpNeedItemAndNum(int starLv);
    /// Whether the flower has that quality (0: any), a star to gain, and its price is held. It may be locked.
    bool IsFlowerCanStarUp(int flowerId, int qualityTag) const;
    bool IsHaveCanStarUpSeed(int qualityTag) const;
    /// What unlocking the flower takes besides gold.
    static std::vector<FlowerNeed> GetUnlockNeeds(const GeneData& flower);
    /// Whether the price of unlocking the flower is held, whatever the player's level.
    static bool FlowerSeedIsMeetUnlockConditon(int flowerId);

    /// For the bubble over the gene lab.
    Signal<> canUnlockListChanged;
    // For the manual's button. The hint is only refreshed once the manual is open.
    Signal<> starUpHintChanged;
    Signal<> cultivateManualOpened;

private:
    struct Progress {
        int lockState = 0; ///< 0 unlocked, 1 locked. Any other value stays locked for good.
        int starLv = 1;
    };

    void LoadFlower(const GeneData& flower);
    void LoadSeedableList();
    void SaveSeedableList() const;
    void SplitSeedableListByLevel();
    void InsertUnlocked(int flowerId);
    void RefreshStarUpHint() const;

    std::unordered_map<int, Progress> m_progress;
    std::vector<int> m_pAllFlowerIds;
    std::vector<int> m_pUnlockFlowerIds, m_pCanUnlockFlowerIds, m_pLockFlowerIds;
    /// The seedable list, in the order of unlocking, and its two halves: at the player's level, and above it.
    std::vector<int> m_pCanBeSeededFlowerIds, m_pCanBeSeededUnlockFlowerIds, m_pCanNotBeSeededUnlockFlowerIds;
};

} // namespace posy
