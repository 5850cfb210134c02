#pragma once
// Base of the tutorial's step tasks: a behaviour-tree action that, while it runs, owns a
// resource loader and receives every bus event (forwarded to DoEvent only while the tree's
// owner object is active). Subscriptions live from the task's start to its end.
#include "core/EventID.h"
#include "core/EventParams.h"
#include "platform/bt/Task.h"

#include <memory>
#include <vector>

namespace Quillon {

namespace Platform {
class ResLoader;
}

class Action_Ex : public Platform::Action {
public:
    ~Action_Ex() override;

    void OnStart() override;
    void OnEnd() override;
    virtual void DoEvent(EventID eventID, const EventParams& param);

    bool IsSubscribed() const { return registered_; }
    // The tree's owner is being destroyed (the world is closing): a step that ends now leaves
    // the scene alone.
    bool IsOwnerGoing() const;

protected:
    std::shared_ptr<Platform::ResLoader> m_ResLoader;
    std::vector<EventID> _events;

private:
    void OnBusEvent(int key, const EventParams& param);
    void Unsubscribe();
    bool registered_ = false;
};

} // namespace Quillon
