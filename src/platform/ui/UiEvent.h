#pragma once
// A list of callbacks that a widget invokes (a button's click, a toggle's change). Listeners
// may add or remove listeners, or destroy the widget, while it invokes them: the list is copied
// before the call.
#include <functional>
#include <utility>
#include <vector>

namespace Quillon::Platform {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id that RemoveListener accepts.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace Quillon::Platform
