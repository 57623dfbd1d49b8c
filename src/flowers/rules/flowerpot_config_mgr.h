/*
 * Holds the table of pen prices and starting locks, which the greenhouse looks up by PenId.
 */
#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

enum class PenPriceType { None = 0, Money = 1, Gold = 2, Diamond = 3 };

/// How a greenhouse pen is unlocked: a row of "Config/Flowerpot".
struct FlowerpotData {
    int ID = 0;         ///< The pen's `PenId`.
    int IsUnlocked = 0; ///< 1: open in a new game.
    int UnlockLv = 0;
    PenPriceType NeedItemTypeId = PenPriceType::None;
    int NeedItemNum = 0;

    void Read(const Fields& row) {
        row("ID", ID)("IsUnlocked", IsUnlocked)("UnlockLv", UnlockLv);
        // A row without a price keeps type None and amount 0, which TryBuyPen refuses. A pair (2,
        // 500) means 500 gold.
        if (const auto price = ReadIntTuple(row, "NeedItemType", 2); !price.empty()) {
            NeedItemTypeId = static_cast<PenPriceType>(price[0]);
            NeedItemNum = price[1];
        }
    }
};

class FlowerpotConfigMgr : public Singleton<FlowerpotConfigMgr> {
public:
    void SetFlowerpotDataList(std::vector<FlowerpotData> rows) { m_table.Assign(std::move(rows)); }
    // Null if no row has the id; the greenhouse then treats the pen as locked and not affordable.
    const FlowerpotData* GetFlowerpotDataById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<FlowerpotData, &FlowerpotData::ID> m_table;
};

} // namespace posy
