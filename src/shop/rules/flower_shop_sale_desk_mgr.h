#pragma once

#include "framework/timers/saved_countdown.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <array>

namespace posy {

enum class FlowerShopVaseSaleDeskState { NoVaseGood = 0, SellVaseGood = 1, SellOut = 2 };

/// Its id is its desk's tag.
class FlowerShopDeskTimer : public SavedCountdown {
public:
    FlowerShopDeskTimer() : SavedCountdown(TimerItemType::EnumFlowerShopDesk) {}
    void InitData(std::string itemName, int deskTag) override;
    void OnTimeEndCall() override;
};

/// The sale desks, tagged from 1. Each sells one batch of a vase good over time, and holds the gold until it is taken.
class FlowerShopSaleDeskMgr : public Singleton<FlowerShopSaleDeskMgr> {
public:
    static constexpr int kDeskCount = 6;
    static constexpr int kMaxGoodsPerDesk = 5;

    void InitData();

    FlowerShopVaseSaleDeskState GetDeskStateByDeskTag(int deskTag) const;
    int GetDeskSaleVaseGoodId(int deskTag) const { return GetDesk(deskTag).vaseGoodId; }
    int GetDeskSaleVaseGoodCount(int deskTag) const { return GetDesk(deskTag).count; }
    /// For the whole batch.
    int GetDeskSaleVaseGoodPrice(int deskTag) const { return GetDesk(deskTag).price; }
    /// How long the whole batch takes.
    int GetDeskSaleSeconds(int deskTag) const;
    static FlowerShopDeskTimer* GetFlowerShopDeskTimerByDeskTag(int deskTag);

    /// The goods that the player holds, in table order.
    static std::vector<int> GetHeldVaseGoodIds();
    static int GetMaxSaleCount(int vaseGoodId);

    /// Takes the goods and puts them on sale. Refused unless the desk is empty and the count is one it can take.
    bool OnDeskStartSaleCall(int deskTag, int vaseGoodId, int vaseGoodCount);
    void OnDeskSaleTimeEndCall(int deskTag);
    /// Empties a sold-out desk and pays its gold, leaving the HUD's count for the caller to refresh.
    bool OnDeskSaleOutCall(int deskTag);

    /// With the tag of a desk whose state changed.
    Signal<int> deskChanged;

private:
    struct Desk {
        int state = 0;
        int vaseGoodId = 0;
        int count = 0;
        int price = 0;
    };

    const Desk& GetDesk(int deskTag) const { return m_desks.at(deskTag - 1); }
    void SetDesk(int deskTag, Desk desk);
    /// One saved entry holds one field of all the desks.
    void ReadColumn(const char* key, int Desk::*field, bool (*isValid)(int));
    void SaveColumn(const char* key, int Desk::*field) const;

    std::array<Desk, kDeskCount> m_desks;
};

} // namespace posy
