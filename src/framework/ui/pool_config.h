/*
 * Holds the two config tables that the object pool joins by key name: one says which keys belong
 * to a set and how many instances to make ahead, the other where the resource of a key lies.
 */
#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// For how long the pool knows a key.
enum class PoolSet { AllGame = 0, EveryScene = 1, Land = 2, FlowerShop = 3 };

// `PoolMgr` skips a row whose `KeyName` has no match among the `ResourcePathData` rows.
struct PoolObjectData {
    int Id = 0;
    std::string KeyName;
    int DefaultCount = 0; ///< Instances made in advance.
    PoolSet AddType = PoolSet::AllGame;

    void Read(const Fields& row) {
        row("Id", Id)("KeyName", KeyName)("DefaultCount", DefaultCount)("AddType", AddType);
    }
};

class PoolObjectConfigMgr : public Singleton<PoolObjectConfigMgr> {
public:
    void SetPoolObjectDataList(std::vector<PoolObjectData> rows) { m_table.Assign(std::move(rows)); }
    // Gives the rows of exactly this set. Asking for `Land` leaves out the `EveryScene` rows,
    // which is why `PoolMgr::Enter` asks for both.
    std::vector<const PoolObjectData*> GetPoolObjectDataList(PoolSet set) const {
        return m_table.Where([set](const PoolObjectData& row) { return row.AddType == set; });
    }

private:
    ConfigTable<PoolObjectData, &PoolObjectData::Id> m_table;
};

struct ResourcePathData {
    int ResourceIteId = 0;
    std::string ResourceKeyName;
    std::string ResourcePath;

    void Read(const Fields& row) {
        row("ResourceIteId", ResourceIteId)("ResourceKeyName", ResourceKeyName)("ResourcePath", ResourcePath);
    }
};

class ResourcePathConfigMgr : public Singleton<ResourcePathConfigMgr> {
public:
    void SetResourcePathDataList(std::vector<ResourcePathData> rows) { m_table.Assign(std::move(rows)); }
    const ResourcePathData* GetResourcePathDataByResourceId(int resourceId) const { return m_table.Find(resourceId); }
    // The table is keyed by id while the pool knows only names, so this one tests the rows by
    // name. The result may be null.
    const ResourcePathData* GetResourcePathDataByResourceKeyName(std::string_view keyName) const {
        return m_table.FindIf([keyName](const ResourcePathData& row) { return row.ResourceKeyName == keyName; });
    }

private:
    ConfigTable<ResourcePathData, &ResourcePathData::ResourceIteId> m_table;
};

} // namespace posy
