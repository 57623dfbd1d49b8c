#pragma once

#include "framework/data/language.h"

#include <array>

namespace posy {

/// A vase holds one flower in each of its parts, which are tagged from 1.
inline constexpr int kVasePartCount = 3;
/// A flower id for each part; 0 where none is picked.
using VaseFlowerIds = std::array<int, kVasePartCount>;

struct VaseData {
    int VaseID = 0;
    int UnlockLv = 0;
    std::string DesCn, DesEn;
    std::string UnlockTipCn, UnlockTipEn;
    Vec2 ScissorsAnimPosition{};
    std::string VasePic;
    std::array<std::vector<int>, kVasePartCount> FlowerIdArrs; ///< The flowers that each part allows.
    int MakeSecTime = 0;                                       ///< For one good.
    int NeedFlowerNum = 0;                                     ///< Of each part's flower, for one good.

    void Read(const Fields& row);
    const std::string& GetDes() const { return ByLanguage(DesCn, DesEn); }
    const std::string& GetUnlockTip() const { return ByLanguage(UnlockTipCn, UnlockTipEn); }
    /// Any tag but 2 and 3 means the first part.
    const std::vector<int>& GetPartFlowerIdsByPartTag(int partTag) const;
};

class VaseConfigMgr : public Singleton<VaseConfigMgr> {
public:
    void SetVaseDataList(std::vector<VaseData> rows) { m_table.Assign(std::move(rows)); }
    std::vector<int> GetVaseIdList() const { return m_table.Ids(); }
    const VaseData* GetVaseDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<VaseData, &VaseData::VaseID> m_table;
};

/// The flower in one part of a vase good, and how it is drawn.
struct VaseGoodFlower {
    int FlowerId = 0;
    std::string FlowerPic;
    int FlowerZorder = 0;
    float FlowerRotation = 0; ///< In degrees.
    Vec2 FlowerPosition{};
};

/// A vase with a flower in each part. Its id is also its item id.
struct VaseGoodsData {
    int ID = 0;
    int Quality = 0;
    int VaseId = 0;
    Vec2 OffsetPos{}; ///< Of the whole good, in a customer's bubble.
    std::array<VaseGoodFlower, kVasePartCount> Flowers;
    int OrderPrice = 0;

    static constexpr int kMaxQuality = 5;

    /// The vase table must have loaded: a row whose vase it lacks is an error.
    void Read(const Fields& row);
    const VaseData& GetVase() const { return *VaseConfigMgr::Inst().GetVaseDataInListById(VaseId); }
    VaseFlowerIds GetFlowerIds() const { return {Flowers[0].FlowerId, Flowers[1].FlowerId, Flowers[2].FlowerId}; }
    /// The gold that `count` of them fetch, on a desk or from a customer.
    int GetPrice(int count) const;
};

class VaseGoodsConfigMgr : public Singleton<VaseGoodsConfigMgr> {
public:
    void SetVaseGoodsDataList(std::vector<VaseGoodsData> rows) { m_table.Assign(std::move(rows)); }
    const VaseGoodsData* GetVaseGoodsDataById(int id) const { return m_table.Find(id); }
    std::vector<int> GetVaseGoodIds() const { return m_table.Ids(); }
    /// The first good with this flower in this part of this vase; it says where a lone flower is drawn.
    const VaseGoodsData* GetVaseGoodsDataByVaseIdAndFlowerId(int vaseId, int partTag, int flowerId) const;
    /// 0 when no good combines them.
    int GetVaseGoodIdByPartId(int vaseId, const VaseFlowerIds& flowerIds) const;

private:
    ConfigTable<VaseGoodsData, &VaseGoodsData::ID> m_table;
};

} // namespace posy
