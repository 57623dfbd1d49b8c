/*
 * Turns table rows into vases and vase goods, and finds goods by their vase and flowers. Columns
 * that repeat for each part are read in a loop over the parts, and the checks in `Read` let later
 * code index by quality and follow a good to its vase without testing again. Parts are counted
 * from 0 in the arrays but from 1 in tags and column names.
 */
#include "shop/rules/vase_config.h"

#include "framework/data/common_mgr.h"

#include <fmt/format.h>

namespace posy {
namespace {

std::string PartColumn(std::string_view name, int partIndex) {
    // Part 0 of "FlowerIds" reads column "FlowerIds1".
    return fmt::format("{}{}", name, partIndex + 1);
}

/// "x;y", or nothing for the origin.
Vec2 ReadPosition(const Fields& row, std::string_view column) {
    const std::vector<int> numbers = ReadIntList(row, column, ';');
    if (numbers.empty())
        return {};
    // `Fail` must not return here, because the return below indexes two numbers.
    if (numbers.size() != 2)
        row.Fail(column, "is not a position");
    return {numbers[0], numbers[1]};
}

} // namespace

void VaseData::Read(const Fields& row) {
    row("VaseID", VaseID)("UnlockLv", UnlockLv)("DesCn", DesCn)("DesEn", DesEn);
    row("UnlockTipCn", UnlockTipCn)("UnlockTipEn", UnlockTipEn)("VasePic", VasePic)("NeedFlowerNum", NeedFlowerNum);
    if (NeedFlowerNum < 1)
        row.Fail("NeedFlowerNum", "must be at least 1");
    ScissorsAnimPosition = ReadPosition(row, "ScissorsAnimPos");
    // Whole-number division drops the rest: 1500 gives 1 second, and 999 gives 0.
    MakeSecTime = row.Get<int>("MakeTime") / 1000;
    for (int part = 0; part < kVasePartCount; ++part)
        FlowerIdArrs[part] = ReadIntList(row, PartColumn("FlowerIds", part));
}

const std::vector<int>& VaseData::GetPartFlowerIdsByPartTag(int partTag) const {
    return FlowerIdArrs[partTag >= 1 && partTag <= kVasePartCount ? partTag - 1 : 0];
}

void VaseGoodsData::Read(const Fields& row) {
    row("ID", ID)("Quality", Quality)("VaseId", VaseId)("OrderPrice", OrderPrice);
    // `VaseGoodMgr` uses `Quality - 1` as an index into an array of `kMaxQuality` lists.
    if (Quality < 1 || Quality > kMaxQuality)
        row.Fail("Quality", "is out of range");
    // `GetVase` dereferences this lookup without a null test.
    if (!VaseConfigMgr::Inst().GetVaseDataInListById(VaseId))
        row.Fail("VaseId", "names no vase");
    OffsetPos = ReadPosition(row, "Offset");
    for (int part = 0; part < kVasePartCount; ++part) {
        VaseGoodFlower& flower = Flowers[part];
        row(PartColumn("FlowerId", part), flower.FlowerId);
        row(PartColumn("FlowerPic", part), flower.FlowerPic);
        row(PartColumn("FlowerZorder", part), flower.FlowerZorder);
        // Stored in thousandths: 45000 becomes 45 degrees.
        flower.FlowerRotation = row.Get<float>(PartColumn("FlowerRota", part)) / 1000;
        flower.FlowerPosition = ReadPosition(row, PartColumn("FlowerPos", part));
    }
}

int VaseGoodsData::GetPrice(int count) const {
    // Multiplied in 64 bits, because 50000 times 50000 would already overflow an int before
    // `Saturate` sees it.
    return CommonMgr::Saturate(std::int64_t{OrderPrice} * count);
}

const VaseGoodsData* VaseGoodsConfigMgr::GetVaseGoodsDataByVaseIdAndFlowerId(int vaseId, int partTag,
                                                                             int flowerId) const {
    return m_table.FindIf([&](const VaseGoodsData& good) {
        // `at` throws for a tag outside 1 to 3, once a good of this vase is reached.
        return good.VaseId == vaseId && good.Flowers.at(partTag - 1).FlowerId == flowerId;
    });
}

// The flowers must match part by part: the same three in another order are a different
// combination.
int VaseGoodsConfigMgr::GetVaseGoodIdByPartId(int vaseId, const VaseFlowerIds& flowerIds) const {
    const VaseGoodsData* found = m_table.FindIf(
        [&](const VaseGoodsData& good) { return good.VaseId == vaseId && good.GetFlowerIds() == flowerIds; });
    return found ? found->ID : 0;
}

} // namespace posy
