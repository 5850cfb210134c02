#pragma once
// Routines that wait a number of seconds and then call back, possibly again and again.
// A routine belongs to an owner component (or to nobody); it ends when its step says so, when it
// is stopped by id, by owner or by owner and name, when its owner is destroyed, and when the
// owner's object is deactivated.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Quillon::Platform {

class Component;
using RoutineId = uint64_t;

class Routines {
public:
    // The step returns the next wait in seconds, or nothing to end the routine.
    using Step = std::function<std::optional<double>()>;

    RoutineId Start(Component* owner, std::string name, double firstWait, Step step, bool realtime = false);
    // Calls fn once after `seconds`.
    RoutineId Delay(Component* owner, double seconds, std::function<void()> fn, bool realtime = false);

    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void Stop(const Component* owner, std::string_view name);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Advances every routine; each runs its step at most once per tick.
    void Tick(double scaledDelta, double unscaledDelta);

private:
    struct Entry {
        RoutineId id;
        ObjectRef<Component> owner;
        const Component* ownerKey;
        std::string name;
        double remaining;
        bool realtime;
        Step step;
        bool stopped = false;
    };
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
};

} // namespace Quillon::Platform
