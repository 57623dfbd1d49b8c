#pragma once

#include "runtime/core/context.h"

namespace posy {

/// Remembers whether there has ever been a market order: the first one asks for a set flower.
class MarketOrderMgr : public Singleton<MarketOrderMgr> {
public:
    void InitData();
    bool IsFirstOrder() const { return m_nMarketFirstOrderTaskState == 0; }
    void OnFirstOrderTakeCall();

private:
    int m_nMarketFirstOrderTaskState = 0;
};

} // namespace posy
