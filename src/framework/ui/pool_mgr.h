#pragma once

#include "framework/ui/pool_config.h"
#include "runtime/core/strings.h"

#include <deque>

namespace posy {

class Object;

/// Hands out instances of templates by key and takes them back for reuse. Widgets use it through `TakePooled`.
class PoolMgr : public Singleton<PoolMgr> {
public:
    /// Parked instances become children of `container`. A pool that is not enabled destroys what it gets back.
    void Init(Object& container, bool enable = true);

    /// An active instance, as the last child of `parent`, at its origin and scale 1. Null for an unknown key.
    Object* GetObject(std::string_view key, Object& parent);
    /// Gives an instance back under its key, which is its name unless it was renamed. Its own tweens stop.
    bool PoolObject(Object& object, std::string_view key);
    /// The parked instances of all keys.
    int Count() const;

    void OnEnterLandScene() { Enter(PoolSet::Land); }
    void OnLeaveLandScene() { Leave(PoolSet::Land); }
    void OnEnterFlowerShopScene() { Enter(PoolSet::FlowerShop); }
    void OnLeaveFlowerShopScene() { Leave(PoolSet::FlowerShop); }

private:
    struct ResourceObject {
        std::string resource;
        std::deque<Ref<Object>> pool;
    };

    void Enter(PoolSet scene);
    void Leave(PoolSet scene);
    void AddPrefabs(PoolSet set);
    void RemovePrefabs(PoolSet set);
    Object& CreateObject(const std::string& key, const ResourceObject& resource);

    bool m_bEnable = true;
    Ref<Object> m_containerObject;
    NameMap<ResourceObject> m_resourceTable;
    std::vector<PoolSet> m_lEnteredScenes;
};

} // namespace posy
