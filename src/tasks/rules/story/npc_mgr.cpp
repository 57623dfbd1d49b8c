/*
 * Sorts the character table into two pools by order flag and draws from them at random. The
 * character table has to be loaded before `InitData` runs, since the pools are filled there.
 */
#include "tasks/rules/story/npc_mgr.h"

#include "runtime/core/random.h"
#include "tasks/rules/story/npc_config.h"

namespace posy {
namespace {

int Draw(const std::vector<int>& npcIds) {
    return npcIds.empty() ? 0 : RandomPick(npcIds);
}

} // namespace

void NpcMgr::InitData() {
    for (const NpcData& npc : NpcConfigMgr::Inst().GetNpcDataList()) {
        // The flags are tested apart, so a character with both set joins both pools.
        if (npc.IsFlowerOrderNpc == 1)
            m_pAllFlowerOrderNpcIds.push_back(npc.ID);
        if (npc.IsVaseOrderNpc == 1)
            m_pAllVaseOrderNpcIds.push_back(npc.ID);
    }
}

int NpcMgr::GetFlowerOrderRandomNpcId() const {
    return Draw(m_pAllFlowerOrderNpcIds);
}

int NpcMgr::GetVaseOrderRandomNpcId() const {
    return Draw(m_pAllVaseOrderNpcIds);
}

} // namespace posy
