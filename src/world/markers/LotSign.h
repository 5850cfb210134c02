#pragma once
// The name plate on a locked lot's sign: the building the lot will become, in the player's
// language, drawn on the world-marker layer over the sign. It goes with the lot's lock, so it
// shows until the construction starts.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Quillon {

class BuildingData;
class LocalizationText;

class LotSign : public Platform::Component {
public:
    // The plate's text (the building's localised name), once the building's record is known.
    LocalizationText* Name() const { return _name; }
    bool Shown() const;

    void LateUpdate() override;
    // An inactive object hears no frame hooks: the plate goes with the lock at once.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build(const BuildingData& record);

    Platform::ObjectRef<Platform::GameObject> _marker;
    LocalizationText* _name = nullptr;
};

} // namespace Quillon
