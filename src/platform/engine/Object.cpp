/*
 * Hands out slots to objects and takes them back when the objects are destroyed, reusing freed
 * slots before growing the table.
 */
#include "platform/engine/Object.h"

namespace Quillon::Platform {

ObjectHandle ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    if (!IsAlive(handle)) return;
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    // After this a handle {4, 1} stays dead even when slot 4 is reused, because the new handle is
    // {4, 2}.
    ++slot.generation;
    free_.push_back(handle.index);
    --live_;
}

void Object::BindRegistry(const std::shared_ptr<ObjectRegistry>& registry) {
    if (!registry || !registry_.expired()) return;
    registry_ = registry;
    handle_ = registry->Register(this);
}

Object::~Object() {
    // When the registry went first there is no slot to give back.
    if (auto registry = registry_.lock()) registry->Unregister(handle_);
}

} // namespace Quillon::Platform
