#pragma once

#include "economy/rules/item_config_mgr.h"
#include "flowers/rules/gene_config_mgr.h"

namespace posy {

// The table rows of an id that the rules handed out, and so is known.

inline const ItemData& ItemRow(int itemId) {
    return *ItemConfigMgr::Inst().GetItemDataById(itemId);
}

inline const GeneData& FlowerRow(int flowerId) {
    return *GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId);
}

} // namespace posy
