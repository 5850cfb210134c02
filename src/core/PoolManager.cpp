/*
 * Hands out scene objects by template name and takes them back. CreateObj finds or makes the pool,
 * takes an object, activates it and lets OnCreate store the pool's name. RecycleSelf later uses
 * that name to reach Recycle, which deactivates the object, hangs it under the pool's node and
 * returns it to the free list.
 */
#include "core/PoolManager.h"

#include "core/GameEntry.h"
#include "platform/assets/ResLoader.h"
#include "platform/engine/Log.h"

namespace Quillon {

void PoolObj::OnPreload() {
    gameObject()->SetActive(false);
}

void PoolObj::RecycleSelf(bool includeChild) {
    PoolManager* pools = GameEntry::Pool();
    if (!pools) return;
    // Listed before anything is recycled, because Recycle moves objects under their pools' nodes
    // and would change the tree during the walk.
    std::vector<PoolObj*> below;
    if (includeChild)
        for (PoolObj* p : gameObject()->GetComponentsInChildren<PoolObj>(true))
            if (p != this) below.push_back(p);
    pools->Recycle(PoolName, this);
    for (PoolObj* p : below)
        pools->Recycle(p->PoolName, p);
}

PoolObj* Pool::Take() {
    // Newest first; entries whose object was destroyed while parked are dropped until a live one
    // turns up or the list is empty.
    while (!free_.empty()) {
        PoolObj* obj = free_.back().Get();
        free_.pop_back();
        if (obj && !obj->IsDestroyed()) return obj;
    }
    PoolObj* made = factory_ ? factory_() : nullptr;
    if (made) ++created_;
    return made;
}

void ReportDoubleRelease() {
    Platform::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
}

void PoolManager::OnSingletonInit() {
    if (!m_ResLoader) m_ResLoader = Platform::ResLoader::Allocate();
    for (const PoolData& data : m_PoolDatas)
        CreateNewPool(data.PoolName, data.DefauleCount);
}

Pool* PoolManager::FindPool(const std::string& poolName) {
    auto it = m_Pools.find(poolName);
    return it == m_Pools.end() ? nullptr : it->second.get();
}

Platform::GameObject* PoolManager::RecycleNode(const std::string& poolName) {
    auto it = m_RecycleNodes.find(poolName);
    return it == m_RecycleNodes.end() ? nullptr : it->second.Get();
}

Pool* PoolManager::CreateNewPool(const std::string& poolName, int DefauleCount) {
    if (!m_ResLoader) m_ResLoader = Platform::ResLoader::Allocate();
    const Platform::TemplateFactory* factory = m_ResLoader->LoadTemplate(poolName);
    Platform::Scene& scene = game().scene();
    auto make = [factory, &scene, poolName]() -> PoolObj* {
        if (!factory) return nullptr;
        Platform::GameObject* root = (*factory)(scene, nullptr);
        if (!root) return nullptr;
        auto* obj = root->GetComponent<PoolObj>();
        if (!obj) {
            Platform::Log::Error("template " + poolName + " has no pooled component");
            // Without a PoolObj there is nothing to hand out or recycle, so the new instance must
            // not stay in the scene.
            scene.Destroy(root);
        }
        return obj;
    };
    auto pool = std::make_unique<Pool>(make);
    Pool* raw = pool.get();
    m_Pools[poolName] = std::move(pool);
    Platform::GameObject* node = scene.CreateGameObject(poolName, gameObject());
    m_RecycleNodes[poolName] = Platform::ObjectRef<Platform::GameObject>(node);

    // Objects wait here until all are made: Take prefers the free list, so returning each at once
    // would hand the same one back. A count of 3 would then build 1 object, not 3.
    std::vector<PoolObj*> prefilled;
    for (int i = 0; i < DefauleCount; ++i) {
        PoolObj* obj = raw->Take();
        if (!obj) break;
        obj->gameObject()->SetParent(node);
        obj->OnPreload();
        prefilled.push_back(obj);
    }
    for (PoolObj* obj : prefilled)
        raw->Put(obj);
    return raw;
}

PoolObj* PoolManager::CreateObj(const std::string& PoolName, Platform::Transform* transParent) {
    Pool* pool = FindPool(PoolName);
    if (!pool) pool = CreateNewPool(PoolName, 0);
    PoolObj* obj = pool->Take();
    if (!obj) return nullptr;
    Platform::GameObject* go = obj->gameObject();
    go->SetActive(true);
    // With no parent given, a reused object stays where Recycle put it, under the pool's node.
    if (transParent) go->SetParent(transParent->gameObject(), true);
    const std::string clone = "(Clone)";
    if (const size_t at = go->name.find(clone); at != std::string::npos) go->name.erase(at, clone.size());
    go->transform().localScale = glm::vec3(1.0f);
    obj->OnCreate(PoolName);
    return obj;
}

// The name is checked before the object, so an unknown pool logs an error even for a null object.
// OnRecycle runs last, when the object is already inactive and back on the free list.
void PoolManager::Recycle(const std::string& PoolName, PoolObj* obj) {
    Pool* pool = FindPool(PoolName);
    if (!pool) {
        Platform::Log::Error("不存在对象池:" + PoolName);
        return;
    }
    if (!obj) return;
    obj->gameObject()->SetActive(false);
    if (Platform::GameObject* node = RecycleNode(PoolName)) obj->gameObject()->SetParent(node);
    pool->Put(obj);
    obj->OnRecycle();
}

} // namespace Quillon
