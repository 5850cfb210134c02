/*
 * Ties a component's life to the event bus: Awake takes a resource loader and registers one
 * handler per event ID, OnBusEvent filters what arrives, and OnDestroy undoes both. A subclass
 * that overrides Awake must call this one to receive events in DoEvent.
 */
#include "core/Component_Ex.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "platform/assets/ResLoader.h"
#include "platform/engine/GameObject.h"

namespace Quillon {

Component_Ex::Component_Ex() = default;
Component_Ex::~Component_Ex() = default;

void Component_Ex::RegisterEvent() {
    _events = EnumValues<EventID>();
}

void Component_Ex::Awake() {
    if (!m_ResLoader) m_ResLoader = Platform::ResLoader::Allocate();
    RegisterEvent();
    EventManager* bus = GameEntry::Event();
    if (!bus) return;
    for (EventID id : _events)
        bus->Register(id,
                      EventHandler{this, 0, [this](int key, const EventParams& p) { OnBusEvent(key, p); }});
    registered_ = true;
}

void Component_Ex::OnDestroy() {
    if (m_ResLoader) {
        Platform::ResLoader::Recycle(std::move(m_ResLoader));
        m_ResLoader.reset();
    }
    if (!registered_) return;
    registered_ = false;
    // The handlers capture this, so they must go before the object does; target and operation 0
    // match those given in Awake.
    if (EventManager* bus = EventManager::Existing())
        for (EventID id : _events)
            bus->UnRegister(id, this, 0);
}

void Component_Ex::OnBusEvent(int key, const EventParams& param) {
    // The object's own flag, not the hierarchy's: a parked pool object ignores the bus.
    if (gameObject() && gameObject()->activeSelf()) DoEvent(static_cast<EventID>(key), param);
}

void Component_Ex::DoEvent(EventID, const EventParams&) {}

} // namespace Quillon
