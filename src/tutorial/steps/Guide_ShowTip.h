#pragma once
// Points at what the player must tap next with the tutorial's pointer, pauses the game (unless
// NoTimeScale) and waits for the awaited step code. Bool3D points at a building or a way point
// in the world; a tap there flies the camera to the building and opens its unlock or upgrade
// panel. Bool2D points at a button of a panel (SelectUi, ButtonName; for the upgrade and task
// panels the ItemIndex-th row of "Content"); a tap presses it, or for the upgrade panel's rows
// levels the row's item up and for its staff controls switches to the staff page or upgrades
// the staff. The pointer is found lazily: a panel that is still opening gets its pointer as
// soon as the target exists.
#include "data/DataIDs.h"
#include "tutorial/GuideBase.h"
#include "tutorial/UIID.h"

#include <memory>
#include <string>

namespace Quillon {

class BuildingBase;
class Guide2D;
class UIBase;

class Guide_ShowTip : public GuideBase {
public:
    static constexpr const char* kTypeName = "Guide_ShowTip";
    static constexpr float kWorldTargetSize = 260.0f; // canvas units of the hole round a building

    bool Bool3D = false;
    bool Bool2D = false;
    UIID SelectUi = UIID::None;
    std::string ButtonName;
    int ItemIndex = 0;
    bool NoContent = false;
    Quillon::BuildingID BuildingID = Quillon::BuildingID::前厅;
    std::string PointName;

    Platform::ObjectRef<UIBase> Ui;
    Platform::ObjectRef<Platform::GameObject> TarGetButton;
    Platform::ObjectRef<Platform::GameObject> Item;
    Platform::ObjectRef<Guide2D> Pointer; // the pooled on-screen pointer this step shows
    std::string _cameraMoveGuid;

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

    // Presses a button as a tap would: a drag-type button runs its stored action, any other
    // fires its click.
    static void PressTarget(Platform::GameObject* target);

private:
    bool TryPoint();
    bool Point3D();
    bool Point2D();
    void OnTap3D();
    void OnTap2D();
    void RecyclePointer();

    bool pointed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Quillon
