/*
 * Reads the flower rows and groups their ids by quality, following the order of the item table.
 * The rows must be set and the items loaded before InitData, which appends to its lists and so is
 * meant to run once.
 */
#include "flowers/rules/gene_config_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "framework/data/language.h"

namespace posy {

void GeneData::Read(const Fields& row) {
    row("FlowerId", FlowerId)("NameCn", NameCn)("NameEn", NameEn)("UnlockLv", UnlockLv)("Quality", Quality);
    row("DefaultLockState", DefaultLockState)("MaxLv", MaxLv)("UnlockCost", UnlockCost);
    row("Icon", Icon)("Pic", Pic)("SeedingIcon", SeedingIcon);
    row("PlantImg1", PlantImg1)("PlantImg2", PlantImg2)("PlantImg3", PlantImg3);
    // An empty column copies nothing and leaves {0, 0}, meaning no seedlings.
    std::ranges::copy(ReadIntTuple(row, "UnlockNeedSeed", 2), UnlockNeedSeedIdAndNum.begin());
    for (const char* column : {"UnlockItem1", "UnlockItem2", "UnlockItem3"}) {
        // Id and count are added together, so an index fits both lists even when a column is
        // blank.
        if (const auto need = ReadIntTuple(row, column, 2); !need.empty()) {
            UnlockNeedItemIds.push_back(need[0]);
            UnlockNeedItemNums.push_back(need[1]);
        }
    }
}

const std::string& GeneData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

void GeneConfigMgr::InitData() {
    for (const int flowerId : ItemConfigMgr::Inst().GetItemIdsByItemType(ItemTypeEnum::FlowerType)) {
        const GeneData* flower = m_table.Find(flowerId);
        // Fails at loading, because later lookups of a flower's row dereference it unchecked.
        if (!flower)
            throw AssetError(fmt::format("Config/GeneLab has no row for the flower {}", flowerId));
        m_pQualityFlowerIds[kAnyQuality].push_back(flowerId);
        if (flower->Quality > kAnyQuality && flower->Quality < std::ssize(m_pQualityFlowerIds))
            m_pQualityFlowerIds[flower->Quality].push_back(flowerId);
    }
}

const std::vector<int>& GeneConfigMgr::GetQualityFlowerIdsByQuality(int qualityTag) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<int> kNoFlowers;
    const bool isKnown = qualityTag >= kAnyQuality && qualityTag < std::ssize(m_pQualityFlowerIds);
    return isKnown ? m_pQualityFlowerIds[qualityTag] : kNoFlowers;
}

} // namespace posy
