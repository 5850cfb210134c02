#pragma once
// Flies the camera to a building. With JustMove it only looks (and blocks the camera on
// arrival); otherwise the vault panel opens there, carrying the building and the flight's
// token. Done on arrival, or at any FinishOneGuide.
#include "data/DataIDs.h"
#include "tutorial/Action_Ex.h"

#include <memory>
#include <string>

namespace Quillon {

class BuildingBase;

class CameraFocus : public Action_Ex {
public:
    static constexpr const char* kTypeName = "CameraFocus";

    Quillon::BuildingID BuildingID = Quillon::BuildingID::金库;
    bool JustMove = false;
    float Speed = 0.0f; // read by nothing
    BuildingBase* Building = nullptr;
    bool IsFinish = false;
    std::string _cameraMoveGuid;

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Quillon
