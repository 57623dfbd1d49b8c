#pragma once

#include "runtime/core/context.h"

#include <vector>

namespace posy {

/// Draws the characters who place orders.
class NpcMgr : public Singleton<NpcMgr> {
public:
    void InitData();

    // Each gives 0 when no character places such orders.
    int GetFlowerOrderRandomNpcId() const;
    int GetVaseOrderRandomNpcId() const;

private:
    std::vector<int> m_pAllFlowerOrderNpcIds;
    std::vector<int> m_pAllVaseOrderNpcIds;
};

} // namespace posy
