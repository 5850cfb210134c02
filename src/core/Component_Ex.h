#pragma once
// Base of the game's long-lived scene components: a private resource loader and a subscription
// to every bus event, forwarded to DoEvent only while the component's own object is active
// (events sent meanwhile are dropped for it, not queued).
#include "core/EventID.h"
#include "core/EventParams.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace Quillon {

namespace Platform {
class ResLoader;
}

class Component_Ex : public Platform::Component {
public:
    Component_Ex();
    ~Component_Ex() override;

    void Awake() override;     // registers for every event
    void OnDestroy() override; // releases the loader and unregisters

    virtual void DoEvent(EventID eventID, const EventParams& param);

    Platform::ResLoader* ResLoader() const { return m_ResLoader.get(); }

protected:
    void RegisterEvent();
    std::shared_ptr<Platform::ResLoader> m_ResLoader;
    std::vector<EventID> _events;

private:
    void OnBusEvent(int key, const EventParams& param);
    bool registered_ = false;
};

} // namespace Quillon
