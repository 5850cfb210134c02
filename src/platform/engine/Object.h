#pragma once
// Identity of scene objects and components, and weak references to them.
//
// Every GameObject and Component registers in its world's ObjectRegistry and gets a slot index
// plus a generation number. An ObjectRef<T> keeps that pair: once the object is destroyed the
// slot's generation moves on and the reference answers null, so callbacks, tweens and routines
// that outlive their target end quietly instead of touching freed memory.
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillon::Platform {

struct ObjectHandle {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

class ObjectRegistry {
public:
    ObjectHandle Register(Object* object);
    void Unregister(ObjectHandle handle);
    bool IsAlive(ObjectHandle handle) const {
        return handle.index < slots_.size() && slots_[handle.index].generation == handle.generation &&
               slots_[handle.index].object != nullptr;
    }
    size_t LiveCount() const { return live_; }

private:
    struct Slot {
        uint32_t generation = 1;
        Object* object = nullptr;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

// Base of everything that lives in a scene.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle_; }
    const std::weak_ptr<ObjectRegistry>& Registry() const { return registry_; }
    // Called once by the scene when the object joins it.
    void BindRegistry(const std::shared_ptr<ObjectRegistry>& registry);

private:
    std::weak_ptr<ObjectRegistry> registry_;
    ObjectHandle handle_;
};

// A weak handle: Get() is the object while it lives and nullptr after it was destroyed.
template <class T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object) { Reset(object); }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        if (object) {
            registry_ = object->Registry();
            registryNow_ = registry_.lock().get();
            handle_ = object->Handle();
        } else {
            registry_.reset();
            registryNow_ = nullptr;
            handle_ = {};
        }
    }

    // The registry is owned by its scene and a world is used from one thread at a time, so a
    // registry that has not expired stays while it is asked: no shared lock (two atomic
    // read-modify-writes) on each of the many look-ups a frame.
    T* Get() const {
        if (!ptr_ || registry_.expired()) return nullptr;
        return registryNow_->IsAlive(handle_) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return ptr_ == other.ptr_ && handle_ == other.handle_; }
    // True when both refer to the same object, alive or not.
    bool Is(const T* object) const { return ptr_ == object; }

private:
    std::weak_ptr<ObjectRegistry> registry_;
    ObjectRegistry* registryNow_ = nullptr; // what registry_ points to; read only while it has not expired
    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

} // namespace Quillon::Platform
