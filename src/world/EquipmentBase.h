#pragma once
// One station of a building: a front desk, a bed, an examination table, a bowl or a piece of
// park equipment, where one dog is served at a time. It knows its building and its 1-based
// number there, where a dog stands to use it, whether it is unlocked (stored) and claimed, and
// shows the model of the building's staff level. Front desks and the pole-weaving station also
// own five queue places. Subclasses choose the dog activity that the service runs.
#include "core/Component_Ex.h"
#include "world/QueueData.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace Quillon {

class BuildingBase;
class BuildingData;
class PointNode;
class Doggy;

class EquipmentBase : public Component_Ex {
public:
    int Index = 0;
    BuildingBase* BelongBuilding = nullptr;
    BuildingData* Data = nullptr;
    QueueLine QueueList;
    bool IsUnlock =
        false; // template value: the default for stations other than station 1; set through SetUnlocked
    // Sets IsUnlock and tells the income count that the centre's stations changed.
    void SetUnlocked(bool unlocked);
    PointNode* ActionPos = nullptr;
    bool IsUsing = false;
    glm::vec3 Offset{0.0f};
    glm::vec3 EulerAngle{0.0f};
    Platform::Transform* VFX = nullptr;
    int MaxFBX = 4;

    virtual void Init(BuildingBase* building);
    virtual void DoUnlock();
    // Generic placement of an agent (the visitors pass their AIComponent): moves it by Offset
    // and sets its local rotation to EulerAngle; it does not call back.
    virtual void DoAction(Platform::Component* ai, std::function<void(bool)> onComplete);
    // The service: runs the station's dog activity, which calls onComplete when done.
    virtual void DoAction(Doggy* doggy, std::function<void()> onComplete);

    // Place index + 1 of this station's line for `obj`, when unlocked and free.
    QueueData* GetQueueData(int index, Platform::GameObject* obj);
    int GetQueueNum() const { return CountTakenPlaces(QueueList); }
    glm::vec3 VFXPos();

    // The stored key of the unlock flag: building ID followed by the station number.
    std::string UnlockKey() const;
    // The model child shown for a staff level (0 and 1 share model 0; capped at MaxFBX).
    int ModelIndexForStaffLevel(int staffLevel) const;
    bool Initialised() const { return _init; }

    // The dog activities, by name, supplied by the visitors (the world does not depend on
    // them). A station whose activity is missing logs and completes at once.
    using Activity = std::function<void(Doggy*, EquipmentBase*, std::function<void()>)>;
    static void SetActivity(const std::string& name, Activity activity);
    static const Activity* FindActivity(const std::string& name);

protected:
    // Runs the named activity of the dog for this station.
    void RunActivity(const std::string& name, Doggy* doggy, std::function<void()> onComplete);
    bool _init = false;

private:
    void ShowStaffModel();
};

} // namespace Quillon
