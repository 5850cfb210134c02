/*
 * Delivers events to handlers in registration order, from lists keyed by the event number as text.
 * Register appends an Entry, the UnRegister overloads clear its active flag before removing it,
 * and both Send overloads end in SendKey, which reads that flag while it walks a copy of the list.
 * Callbacks run on the sender's stack, before Send returns.
 */
#include "core/EventManager.h"

#include <charconv>

#include <algorithm>

namespace Quillon {
namespace {
std::string KeyOf(EventID id) {
    return std::to_string(static_cast<int>(id));
}
} // namespace

int EventManager::Register(EventID eventID, EventHandler handler) {
    auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(handler)});
    handlers_[KeyOf(eventID)].push_back(entry);
    return entry->id;
}

void EventManager::UnRegister(EventID eventID, const void* target, int operation) {
    auto it = handlers_.find(KeyOf(eventID));
    if (it == handlers_.end()) return;
    auto& list = it->second;
    // Erasing alone would not stop a send in progress, which holds its own copy of the list.
    for (auto& e : list)
        if (e->handler.target == target && e->handler.operation == operation) e->active = false;
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e->active; }), list.end());
}

void EventManager::UnRegister(EventID eventID) {
    auto it = handlers_.find(KeyOf(eventID));
    if (it == handlers_.end()) return;
    for (auto& e : it->second)
        e->active = false;
    handlers_.erase(it);
}

void EventManager::UnRegister(int registrationId) {
    // The id alone doesn't tell the event, so every list is searched.
    for (auto& [key, list] : handlers_) {
        for (auto& e : list)
            if (e->id == registrationId) e->active = false;
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e->active; }), list.end());
    }
}

void EventManager::UnRegisterAll() {
    for (auto& [key, list] : handlers_)
        for (auto& e : list)
            e->active = false;
    handlers_.clear();
}

void EventManager::SendKey(const Key& key, int eventID, const EventParams& param) {
    auto it = handlers_.find(key);
    if (it == handlers_.end()) return;
    // A snapshot: handlers registered during the send wait for the next one, and handlers
    // removed during it are skipped through their flag.
    const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    // The copied shared pointers keep an entry and its callback alive even if the callback
    // unregisters itself.
    for (const auto& e : snapshot)
        if (e->active && e->handler.callback) e->handler.callback(eventID, param);
}

void EventManager::Send(EventID eventID, const EventParams& param) {
    SendKey(KeyOf(eventID), static_cast<int>(eventID), param);
}

void EventManager::Send(const std::string& eventID, const EventParams& param) {
    // Handlers get a number; a text key that is not a number passes 0.
    int numeric = 0;
    // Only the exact key finds handlers: "2" reaches those of LanguageChanged, while "02" parses
    // to 2 but matches no list made by Register.
    std::from_chars(eventID.data(), eventID.data() + eventID.size(), numeric);
    SendKey(eventID, numeric, param);
}

size_t EventManager::HandlerCount(EventID eventID) const {
    auto it = handlers_.find(KeyOf(eventID));
    return it == handlers_.end() ? 0 : it->second.size();
}

} // namespace Quillon
