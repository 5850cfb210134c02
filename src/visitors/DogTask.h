#pragma once
// Common ground of the dog tree's tasks: the shared helpers they all use, and a liveness token
// that callbacks (arrival, activity end) hold so that one firing after the task's tree is gone
// does nothing.
#include "core/GuideCode.h"
#include "platform/bt/FieldBinder.h"
#include "platform/bt/Task.h"
#include "visitors/SharedTypes.h"
#include "world/PathRange.h"

#include <memory>
#include <string>

namespace Quillon {

class BuildingBase;
class PointNode;

namespace DogTasks {
bool TutorialComplete();
// The point of that name, or nullptr (logged by the point registry).
PointNode* Point(const std::string& name);
// The building's check point name, ID + "检测点".
std::string CheckPointName(const BuildingBase* building);
bool Is(const BuildingBase* building, int id); // compares with a BuildingID value
bool IsBuilt(const BuildingBase* building);
} // namespace DogTasks

template <class Base> class DogTaskOf : public Base {
protected:
    // Running, with the tree asleep until it is woken: AIComponent wakes its tree on every
    // arrival, and a task waiting for its own callback (or after-frame update) wakes it when that
    // marks it complete. Only while the update would answer Running from that state alone.
    Platform::TaskStatus WaitAsleep() {
        this->SleepUntilWoken();
        return Platform::TaskStatus::Running;
    }
    // A callback that runs `fn` only while this task still exists.
    template <class Fn> auto Guarded(Fn fn) {
        std::weak_ptr<bool> alive = alive_;
        return [alive, fn]() mutable {
            if (alive.lock()) fn();
        };
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using DogAction = DogTaskOf<Platform::Action>;
using DogConditional = DogTaskOf<Platform::Conditional>;

// The range field of a task as set in the asset, by member name.
void BindPathRange(Platform::FieldBinder& f, const char* name, PathRange& field);

} // namespace Quillon
