#pragma once
// Pools of scene objects by template name. Objects that come and go often (dogs, list rows,
// tutorial pointers, the map itself) are never destroyed: a pool parks them inactive under a node
// named like the pool and hands them out again, making new ones only when it runs dry.
#include "core/ManagerSingleton.h"
#include "core/PoolObj.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quillon {

struct PoolData {
    std::string PoolName;
    int DefauleCount = 0;
};

class Pool {
public:
    using Factory = std::function<PoolObj*()>;
    explicit Pool(Factory factory) : factory_(std::move(factory)) {}
    // A parked object, or a new one from the factory (nullptr when the factory cannot make one).
    PoolObj* Take();
    void Put(PoolObj* obj) { free_.emplace_back(obj); }
    size_t FreeCount() const { return free_.size(); }
    size_t CreatedCount() const { return created_; }

private:
    Factory factory_;
    std::vector<Platform::ObjectRef<PoolObj>> free_;
    size_t created_ = 0;
};

class PoolManager : public ManagerSingleton<PoolManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "PoolManager";

    std::vector<PoolData> m_PoolDatas; // prefilled at creation

    void OnSingletonInit() override;

    template <class T> T* CreateObj(const std::string& PoolName, Platform::Transform* transParent) {
        return dynamic_cast<T*>(CreateObj(PoolName, transParent));
    }
    PoolObj* CreateObj(const std::string& PoolName, Platform::Transform* transParent);
    void Recycle(const std::string& PoolName, PoolObj* obj);
    Pool* CreateNewPool(const std::string& poolName, int DefauleCount);

    Pool* FindPool(const std::string& poolName);
    Platform::GameObject* RecycleNode(const std::string& poolName);

private:
    std::map<std::string, std::unique_ptr<Pool>> m_Pools;
    std::map<std::string, Platform::ObjectRef<Platform::GameObject>> m_RecycleNodes;
};

// A free list of plain objects with actions on get and release.
template <class T> class ObjectPool {
public:
    using Action = std::function<void(T&)>;
    ObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (stack_.empty()) {
            element = std::make_shared<T>();
            ++countAll_;
        } else {
            element = stack_.back();
            stack_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element);

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll_ - countInactive(); }

private:
    std::vector<std::shared_ptr<T>> stack_;
    Action onGet_, onRelease_;
    int countAll_ = 0;
};

void ReportDoubleRelease();

template <class T> void ObjectPool<T>::Release(std::shared_ptr<T> element) {
    if (!element) return;
    if (!stack_.empty() && stack_.back() == element) {
        // The same element twice in a row: report it and do not push it again, so that it is
        // never handed out twice.
        ReportDoubleRelease();
        return;
    }
    if (onRelease_) onRelease_(*element);
    stack_.push_back(std::move(element));
}

// A pool of lists whose release clears the list.
template <class T> class ListPool {
public:
    static std::shared_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& l) { l.clear(); });
        return pool;
    }
};

} // namespace Quillon
