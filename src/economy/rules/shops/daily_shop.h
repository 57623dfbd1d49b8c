#pragma once

#include "economy/rules/reward_item_struct.h"
#include "framework/data/day_stamp.h"
#include "runtime/core/signal.h"

#include <array>
#include <optional>
#include <string>

namespace posy {

/// A shop for one currency: four packs for diamonds, of which the first is free once a day, and a few rewarded videos
/// a day. It pays without refreshing the HUD, which is left to the form once it has shown the reward.
class DailyShop {
public:
    static constexpr int kPackCount = 4;

    virtual ~DailyShop() = default;

    void InitData();

    ItemTypeEnum GetCurrency() const { return m_terms.currency; }

    // Packs are numbered from 1.

    bool IsPackFree(int pack) const { return pack == 1 && m_nFreeState == 0; }
    /// What the pack gives now: the first has an amount of its own while it is free.
    int GetPackAmount(int pack) const;
    /// In diamonds, when it is not free.
    static int GetPackCost(int pack);
    /// Takes the price and pays. Empty, with nothing changed, if the player has too few diamonds.
    std::optional<RewardItemStruct> BuyPack(int pack);

    /// The videos watched today.
    int GetVideoNum() const { return m_nVideoNum; }
    static int GetVideoMaxNum() { return 10; }
    bool HasVideoLeft() const { return m_nVideoNum < GetVideoMaxNum(); }
    /// What the next video pays.
    int GetVideoAmount() const { return m_terms.firstVideoAmount + m_terms.videoStep * m_nVideoNum; }
    /// Counts a watched video and pays for it.
    RewardItemStruct OnVideoSucCall();

    // The analytics events that only the form sees.
    virtual void ReportFormOpen() const = 0;
    virtual void ReportVideoClick() const = 0;

    /// The free pack was taken, a video was watched, or a new day began.
    Signal<> changed;

protected:
    struct Terms {
        ItemTypeEnum currency;
        int itemId;
        const char* saveKey;
        std::array<int, kPackCount> packAmounts;
        int freeAmount;
        int firstVideoAmount;
        int videoStep;
        bool savesGuideFlag = false;
    };

    explicit DailyShop(const Terms& terms) : m_terms(terms) {}

    virtual void Pay(int amount) const = 0;
    virtual void ReportFreePack() const = 0;
    virtual void ReportBoughtPack(int pack) const = 0;
    virtual void ReportVideoPaid() const = 0;

    void ResetOnNewDay();
    void Save() const;

    int m_nGuideDoneState = 0;

private:
    RewardItemStruct Give(int amount) const;

    Terms m_terms;
    int m_nFreeState = 0;
    int m_nVideoNum = 0;
    DayStamp m_day;
};

} // namespace posy
