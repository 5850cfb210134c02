/*
 * Ties a step's loader and its bus subscriptions to the time it runs. OnStart registers one
 * handler for each event ID, OnBusEvent filters what arrives and passes it to DoEvent, and OnEnd
 * or the destructor removes the handlers.
 */
#include "tutorial/Action_Ex.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "platform/assets/ResLoader.h"
#include "platform/engine/GameObject.h"

namespace Quillon {

Action_Ex::~Action_Ex() {
    // The handlers capture this object, so they must be gone before it is, even if OnEnd never
    // ran.
    Unsubscribe();
}

void Action_Ex::OnStart() {
    if (!m_ResLoader) m_ResLoader = Platform::ResLoader::Allocate();
    _events = EnumValues<EventID>();
    EventManager* bus = GameEntry::Event();
    // A second start without an end between would otherwise register each handler twice.
    if (!bus || registered_) return;
    for (EventID id : _events)
        bus->Register(id,
                      EventHandler{this, 0, [this](int key, const EventParams& p) { OnBusEvent(key, p); }});
    registered_ = true;
}

void Action_Ex::OnEnd() {
    if (m_ResLoader) {
        Platform::ResLoader::Recycle(std::move(m_ResLoader));
        m_ResLoader.reset();
    }
    Unsubscribe();
}

void Action_Ex::Unsubscribe() {
    if (!registered_) return;
    // Cleared first, so the destructor does nothing after a normal OnEnd.
    registered_ = false;
    if (EventManager* bus = EventManager::Existing())
        for (EventID id : _events)
            bus->UnRegister(id, this, 0);
}

void Action_Ex::OnBusEvent(int key, const EventParams& param) {
    Platform::GameObject* owner = gameObject();
    if (owner && owner->activeSelf()) DoEvent(static_cast<EventID>(key), param);
}

void Action_Ex::DoEvent(EventID, const EventParams&) {}

bool Action_Ex::IsOwnerGoing() const {
    const Platform::GameObject* owner = gameObject();
    // A step without an owner counts as going too.
    return !owner || owner->IsDestroyed();
}

} // namespace Quillon
