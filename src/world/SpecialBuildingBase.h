#pragma once
// A second, simpler kind of building (reception desk, changing room) with its own kind of
// station whose unlock state is the level of a building record of its own. The map does not
// bring these to life; they react only to their two events.
#include "core/Component_Ex.h"
#include "data/DataIDs.h"
#include "world/QueueData.h"

#include <string>
#include <vector>

namespace Quillon {

struct SpecialBuildingData;
class SpecialEquipmentBase;
class PointNode;

class SpecialBuildingBase : public Component_Ex {
public:
    void DoEvent(EventID eventID, const EventParams& param) override;
    virtual void ShowEquipment();
    virtual void Init();
    virtual void RefreshModel();
    virtual void PlayVFX(int num);

    QueueData* GetQueueData(Platform::GameObject* obj);
    int GetQueueNum() const;

    SpecialBuildingID ID() const { return _id; }
    void SetID(SpecialBuildingID id) { _id = id; }
    SpecialBuildingData* Data() const { return _data; }
    void SetData(SpecialBuildingData* data) { _data = data; }
    const std::vector<SpecialEquipmentBase*>& Equipments() const { return _equipments; }
    void SetEquipments(std::vector<SpecialEquipmentBase*> list) { _equipments = std::move(list); }
    PointNode* CheckPos() const { return _checkPos; }
    void SetCheckPos(PointNode* p) { _checkPos = p; }
    PointNode* ExitPos() const { return _exitPos; }
    void SetExitPos(PointNode* p) { _exitPos = p; }

    Platform::Transform* VFX = nullptr;
    Platform::Transform* TipPos = nullptr;

private:
    SpecialBuildingID _id = SpecialBuildingID::None;
    SpecialBuildingData* _data = nullptr;
    std::vector<SpecialEquipmentBase*> _equipments;
    PointNode* _checkPos = nullptr;
    PointNode* _exitPos = nullptr;
    std::string _cameraMoveGuid;
};

} // namespace Quillon
