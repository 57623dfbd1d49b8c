#pragma once

#include "economy/rules/reward_item_struct.h"
#include "framework/data/day_stamp.h"
#include "runtime/core/signal.h"

#include <array>
#include <optional>
#include <string>

namespace posy {

class AdjustDotMgr;

/// A shop for one currency: four packs for diamonds, of which the first is free once a day, and a few rewarded videos
/// a day. It pays without refreshing the HUD, which is left to the form once it has shown the reward.
class DailyShop {
public:
    static constexpr int kPackCount = 4;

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
    void ReportFormOpen() const;
    void ReportVideoClick() const;

    /// The free pack was taken, a video was watched, or a new day began.
    Signal<> changed;

protected:
    using Event = void (AdjustDotMgr::*)() const;

    /// All that one such shop has of its own.
    struct Terms {
        ItemTypeEnum currency;
        int itemId;
        const char* saveKey;
        std::array<int, kPackCount> packAmounts;
        int freeAmount;
        int firstVideoAmount;
        int videoStep;
        bool savesGuideFlag = false;
        void (*pay)(int amount);
        Event formOpened, videoClicked, videoPaid, freePackTaken;
        void (AdjustDotMgr::*packBought)(int pack) const;
    };

    explicit DailyShop(const Terms& terms) : m_terms(terms) {}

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
