/*
 * Hands out scene objects by key and takes them back hidden under a container, to be used again
 * instead of built anew. `Init` must come first, as it sets that container. A key works only while
 * its set is loaded: `AllGame` from `Init` on, the others from `Enter` until `Leave`.
 */
#include "framework/ui/pool_mgr.h"

#include "runtime/anim/tween.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "runtime/scene/layout.h"

#include <algorithm>

namespace posy {

void PoolMgr::Init(Object& container, bool enable) {
    m_containerObject = container;
    m_bEnable = enable;
    // Comes last, because it may already build instances, which needs both the container and the
    // flag.
    AddPrefabs(PoolSet::AllGame);
}

Object& PoolMgr::CreateObject(const std::string& key, const ResourceObject& resource) {
    std::unique_ptr<Object> object = Layouts::Inst().Build(resource.resource);
    object->SetName(key);
    object->Hide();
    return m_containerObject->Adopt(std::move(object));
}

Object* PoolMgr::GetObject(std::string_view key, Object& parent) {
    const auto found = m_resourceTable.find(key);
    if (found == m_resourceTable.end()) {
        LogError("The resource is not joined to the object pool,keyName:{}", key);
        return nullptr;
    }
    std::deque<Ref<Object>>& pool = found->second.pool;
    // An object destroyed while parked leaves a null reference behind. With those gone, the front
    // is a live object or the pool is empty.
    std::erase(pool, nullptr);
    if (pool.empty())
        pool.emplace_back(CreateObject(found->first, found->second));
    Object& object = *pool.front();
    pool.pop_front();
    object.SetParent(parent);
    // Undoes what the last taker did to position and scale. A taker that depends on other state
    // must set it itself.
    object.SetPosition(Vec2{0});
    object.SetScale(1);
    object.Show();
    return &object;
}

bool PoolMgr::PoolObject(Object& object, std::string_view key) {
    const auto found = m_resourceTable.find(key);
    if (found == m_resourceTable.end()) {
        LogInfo("The resource is not joined to the object pool,ObjName:{}", key);
        // The object is left untouched, so the caller still has to deal with it.
        return false;
    }
    if (object.Parent() == m_containerObject.Get())
        return true; // Parked twice, it would be handed to two takers.
    // A tween left running would go on changing the object while it is parked or in the hands of
    // its next taker.
    KillTweens(object);
    object.Hide();
    object.SetParent(*m_containerObject);
    if (m_bEnable)
        found->second.pool.emplace_back(object);
    else
        object.Destroy();
    return true;
}

// Counts parked instances, not those handed out. A reference gone null still counts until
// `GetObject` next clears that key's pool.
int PoolMgr::Count() const {
    std::size_t count = 0;
    for (const auto& [key, resource] : m_resourceTable)
        count += resource.pool.size();
    return static_cast<int>(count);
}

void PoolMgr::Enter(PoolSet scene) {
    if (std::ranges::count(m_lEnteredScenes, scene) > 0)
        return;
    m_lEnteredScenes.push_back(scene);
    AddPrefabs(PoolSet::EveryScene);
    AddPrefabs(scene);
}

void PoolMgr::Leave(PoolSet scene) {
    if (std::erase(m_lEnteredScenes, scene) == 0)
        return;
    RemovePrefabs(PoolSet::EveryScene);
    RemovePrefabs(scene);
}

void PoolMgr::AddPrefabs(PoolSet set) {
    for (const PoolObjectData* row : PoolObjectConfigMgr::Inst().GetPoolObjectDataList(set)) {
        const auto* path = ResourcePathConfigMgr::Inst().GetResourcePathDataByResourceKeyName(row->KeyName);
        // A key that is already known keeps its entry and its parked objects.
        if (!path || !Resources::Inst().Exists(path->ResourcePath) || m_resourceTable.contains(row->KeyName))
            continue;
        ResourceObject& resource = m_resourceTable[row->KeyName];
        resource.resource = path->ResourcePath;
        // A `DefaultCount` of 3 parks three hidden instances. With 0, or with pooling off, the
        // pool starts empty and the first `GetObject` builds one.
        for (int i = 0; m_bEnable && i < row->DefaultCount; ++i)
            resource.pool.emplace_back(CreateObject(row->KeyName, resource));
    }
}

void PoolMgr::RemovePrefabs(PoolSet set) {
    for (const PoolObjectData* row : PoolObjectConfigMgr::Inst().GetPoolObjectDataList(set)) {
        // The entry leaves the table before its parked objects are destroyed. Objects still handed
        // out are not among them, and `PoolObject` will refuse them from now on unless the key is
        // loaded again.
        const auto released = m_resourceTable.extract(row->KeyName);
        if (!released)
            continue;
        for (const Ref<Object>& parked : released.mapped().pool) {
            if (parked)
                parked->Destroy();
        }
    }
}

} // namespace posy
