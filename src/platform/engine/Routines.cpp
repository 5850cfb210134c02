/*
 * Counts down waiting steps and runs those that reach zero. Stopping only marks an entry, so the
 * indices stay valid while Tick walks the vector; Tick erases the marked entries once its walk is
 * over.
 */
#include "platform/engine/Routines.h"

#include "platform/engine/Component.h"

#include <algorithm>

namespace Quillon::Platform {

RoutineId Routines::Start(Component* owner, std::string name, double firstWait, Step step, bool realtime) {
    RoutineId id = nextId_++;
    // The raw owner pointer is kept beside the weak one as a key to compare with, and it tells a
    // routine without an owner from one whose owner was destroyed.
    entries_.push_back(
        Entry{id, ObjectRef<Component>(owner), owner, std::move(name), firstWait, realtime, std::move(step)});
    return id;
}

RoutineId Routines::Delay(Component* owner, double seconds, std::function<void()> fn, bool realtime) {
    return Start(
        owner, {}, seconds,
        [fn = std::move(fn)]() -> std::optional<double> {
            if (fn) fn();
            return std::nullopt;
        },
        realtime);
}

void Routines::Stop(RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id) e.stopped = true;
}

void Routines::StopAll(const Component* owner) {
    for (Entry& e : entries_)
        if (e.ownerKey == owner) e.stopped = true;
}

void Routines::Stop(const Component* owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.ownerKey == owner && e.name == name) e.stopped = true;
}

bool Routines::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && !e.stopped; });
}

size_t Routines::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void Routines::Tick(double scaledDelta, double unscaledDelta) {
    // Routines started during this tick wait for the next one; index access because steps may
    // start new routines and grow the vector.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (entries_[i].ownerKey && !entries_[i].owner) {
            entries_[i].stopped = true;
            continue;
        }
        entries_[i].remaining -= entries_[i].realtime ? unscaledDelta : scaledDelta;
        if (entries_[i].remaining > 0.0) continue;
        // Running a copy keeps the callable alive if the vector reallocates during the call. State
        // that a step changes must live outside its by-value captures, since each run starts from
        // a new copy.
        Step step = entries_[i].step; // the step may stop or add routines
        std::optional<double> next = step ? step() : std::nullopt;
        // Taken only after the step, which may have moved the entries.
        Entry& e = entries_[i];
        if (e.stopped) continue;
        if (!next) {
            e.stopped = true;
        } else {
            // Overshoot shortens the next wait: 0.02 s late with a wait of 0.5 leaves 0.48. A
            // result below zero becomes 0, so the step runs on the next tick.
            e.remaining = std::max(0.0, e.remaining + *next);
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; }),
                   entries_.end());
}

} // namespace Quillon::Platform
