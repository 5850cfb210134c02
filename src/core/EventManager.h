#pragma once
// The game's publish/subscribe bus. Sends are synchronous: every handler of the event has run
// before Send returns. A handler may unregister itself or others, or destroy its own object,
// while a send is under way without disturbing the other handlers of that send.
#include "core/EventID.h"
#include "core/EventParams.h"
#include "core/ManagerSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

using EventCallback = std::function<void(int eventID, const EventParams& params)>;

// A handler is identified by the object it is bound to and an operation tag, so that the
// subscriber can unregister it later without keeping anything.
struct EventHandler {
    const void* target = nullptr;
    int operation = 0;
    EventCallback callback;
};

class EventManager : public ManagerSingleton<EventManager> {
public:
    static constexpr const char* kSingletonName = "EventManager";

    // Returns an id that Unregister(id) accepts.
    int Register(EventID eventID, EventHandler handler);
    void UnRegister(EventID eventID, const void* target, int operation = 0);
    void UnRegister(EventID eventID);
    void UnRegister(int registrationId);
    void UnRegisterAll();

    void Send(EventID eventID, const EventParams& param = {});
    void Send(const std::string& eventID, const EventParams& param = {});

    size_t HandlerCount(EventID eventID) const;

private:
    struct Entry {
        int id;
        EventHandler handler;
        bool active = true;
    };
    using Key = std::string; // integer IDs are keyed by their decimal text, string sends by themselves
    void SendKey(const Key& key, int eventID, const EventParams& param);

    std::map<Key, std::vector<std::shared_ptr<Entry>>> handlers_;
    int nextId_ = 1;
};

} // namespace Quillon
