/*
 * Shows a tutorial pointer over a world position or a panel button and turns a tap on it into the
 * matching game action. TryPoint() resolves the target and registers the tap handler; OnStart
 * tries once and OnUpdate repeats it until it works. Taps go to OnTap3D or OnTap2D, while
 * completion travels separately through IsComplete, set by DoEvent or by the end of an upgrade
 * flight. The pointer comes from a pool, so each way out of the step passes through
 * RecyclePointer().
 */
#include "tutorial/steps/Guide_ShowTip.h"

#include "camera/CameraManager.h"
#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/Progress.h"
#include "platform/bt/FieldBinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/BoxCollider.h"
#include "tutorial/GuideManager.h"
#include "tutorial/steps/StepSupport.h"
#include "tutorial/visuals/Guide2D.h"
#include "ui/MyButton.h"
#include "ui/UIBase.h"
#include "ui/kit/PanelFlow.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"
#include "world/PointManager.h"
#include "world/PointNode.h"

namespace Quillon {

using Platform::GameObject;
using Platform::TaskStatus;

namespace {

// Where a building is tapped: the middle of its tap collider.
glm::vec3 BuildingFocus(const BuildingBase& building) {
    const auto* collider = building.gameObject()->GetComponentInChildren<Platform::BoxCollider>(true);
    if (!collider) return building.transform().position();
    // The collider's center is in its local space; w = 1 lets the matrix apply translation as well
    // as rotation and scale.
    return glm::vec3(collider->transform().LocalToWorldMatrix() * glm::vec4(collider->center, 1.0f));
}

GameObject* Descendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    GameObject* found = root->FindDescendant(name, true);
    if (found) Platform::Log::Info("找到对象的名字为：" + name);
    return found;
}

// The ItemIndex-th row under the panel's "Content".
GameObject* Row(GameObject* panel, int index) {
    GameObject* content = Descendant(panel, "Content");
    // The index counts from 0: with three rows, 0 to 2 are valid, while 3 or -1 gives nullptr,
    // which Point2D treats as not ready yet.
    if (!content || index < 0 || index >= static_cast<int>(content->children().size())) return nullptr;
    return content->children()[static_cast<size_t>(index)];
}

} // namespace

void Guide_ShowTip::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("Bool3D", Bool3D);
    fields.Value("Bool2D", Bool2D);
    fields.Enum<UIID>("SelectUi", SelectUi, [](std::string_view n) { return EnumFromName<UIID>(n); });
    fields.Value("ButtonName", ButtonName);
    fields.Value("ItemIndex", ItemIndex);
    fields.Value("NoContent", NoContent);
    fields.Enum<Quillon::BuildingID>("BuildingID", BuildingID,
                                     [](std::string_view n) { return EnumFromName<Quillon::BuildingID>(n); });
    fields.Value("PointName", PointName);
}

void Guide_ShowTip::OnStart() {
    GuideBase::OnStart();
    IsComplete = false;
    pointed_ = false;
    // Point2D prefers a row already held here, so a restarted step must drop the one from its
    // previous run.
    Item.Reset();
    TarGetButton.Reset();
    // Bool3D overrides the configured panel, so SelectUi agrees with the panel Point3D looks up.
    if (Bool3D) SelectUi = UIID::Page_DataUI;
    pointed_ = TryPoint();
    if (!NoTimeScale) GuideStep::Pause();
}

// Bool3D wins when both modes are set. A false result means the target or pointer is not available
// yet, and the caller may simply try again.
bool Guide_ShowTip::TryPoint() {
    if (Bool3D) return Point3D();
    if (Bool2D) return Point2D();
    return false;
}

bool Guide_ShowTip::Point3D() {
    Ui.Reset(GuideStep::FindPanel(UIID::Page_DataUI));
    glm::vec3 at{0.0f};
    // A named point takes precedence over the building for the position, and LetBuild is then not
    // called. The tap still goes by BuildingID.
    if (!PointName.empty()) {
        PointManager* points = GameEntry::Point();
        PointNode* node = points ? points->FindNode(PointName) : nullptr;
        if (!node) return false;
        at = node->Position();
    } else {
        MapManager* map = GameEntry::Map();
        BuildingBase* building = map ? map->GetBuilding(BuildingID) : nullptr;
        if (!building) return false;
        at = BuildingFocus(*building);
        GuideManager::LetBuild(building);
    }
    // Taken only once the position is known, so a failed lookup, which may repeat on each update,
    // does not draw a pointer from the pool.
    Guide2D* pointer = Guide2D::Take();
    if (!pointer) return false;
    Pointer.Reset(pointer);
    pointer->PointAtWorld(at, kWorldTargetSize);
    // The pointer can outlive this step, so its tap handler must check alive_ before using the
    // captured `this`.
    const std::weak_ptr<bool> alive = alive_;
    pointer->GuideSkeletAddListen([this, alive] {
        if (alive.lock()) OnTap3D();
    });
    return true;
}

bool Guide_ShowTip::Point2D() {
    UIBase* ui = GuideStep::FindPanel(SelectUi);
    if (!ui) return false;
    Ui.Reset(ui);
    GameObject* panel = ui->gameObject();
    GameObject* target = nullptr;
    const bool rows = (SelectUi == UIID::Page_LevelUp && !NoContent) || SelectUi == UIID::Page_Task;
    if (rows) {
        // Once found, the row is kept across retries, so a button that appears later is sought in
        // that same row even if the list order has changed.
        GameObject* row = Item.Get() ? Item.Get() : Row(panel, ItemIndex);
        if (!row) return false;
        Item.Reset(row);
        target = Descendant(row, ButtonName);
    } else {
        target = Descendant(panel, ButtonName);
    }
    if (!target) return false;
    TarGetButton.Reset(target);
    Guide2D* pointer = Guide2D::Take();
    if (!pointer) return false;
    Pointer.Reset(pointer);
    pointer->PointAt(target->GetComponent<Platform::RectTransform>());
    const std::weak_ptr<bool> alive = alive_;
    pointer->GuideSkeletAddListen([this, alive] {
        if (alive.lock()) OnTap2D();
    });
    return true;
}

void Guide_ShowTip::OnTap3D() {
    // The pointer goes first, so it is gone even if the building lookup below ends the tap early.
    RecyclePointer();
    Progress::PlaySound("TX_Sn_btn");
    MapManager* map = GameEntry::Map();
    BuildingBase* building = map ? map->GetBuilding(BuildingID) : nullptr;
    if (!building || !building->Data) return;
    const std::string id(EnumName(BuildingID));
    // Level 0 leads to the unlock panel; level 1, for example, goes on to the upgrade panel.
    if (building->Data->Level() == 0) {
        // The unlock panel sends the awaited code when it opens.
        _cameraMoveGuid = PanelFlow::FlyAndOpen(id, CameraMoveType::Unlock, Page_UnLockBuilding::Name);
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // Unlike the unlock branch, this flight passes a callback, so completion here needs no event.
    _cameraMoveGuid = PanelFlow::FlyAndOpen(id, CameraMoveType::LevelUp, Page_LevelUp::Name, [this, alive] {
        if (alive.lock()) IsComplete = true;
    });
}

// Performs the tapped control's action but does not complete the step; that is left to DoEvent.
void Guide_ShowTip::OnTap2D() {
    GameObject* target = TarGetButton.Get();
    if (!target) return;
    if (SelectUi == UIID::Page_LevelUp) {
        auto* page = dynamic_cast<Page_LevelUp*>(Ui.Get());
        // A name matching neither control, or a panel of another type, falls through to the
        // ordinary press below.
        if (NoContent) {
            if (page && ButtonName == "Toggle_Staff") return page->exEquipOrStall(true);
            if (page && ButtonName == "Btn_StaffLevelUp") return page->StaffUpgrade();
        } else if (GameObject* row = Item.Get()) {
            if (auto* item = row->GetComponent<Page_LevelUp_Item>()) return item->LevelUp();
        }
    }
    PressTarget(target);
}

void Guide_ShowTip::PressTarget(GameObject* target) {
    auto* button = target ? target->GetComponent<MyButton>() : nullptr;
    if (!button) {
        Platform::Log::Warning("引导目标没有按钮");
        return;
    }
    if (button->IsDragButton && button->Action()) {
        // Held in a local so that the callable stays alive if running it changes the button.
        auto action = button->Action();
        action();
        return;
    }
    button->Press();
}

void Guide_ShowTip::DoEvent(EventID eventID, const EventParams& param) {
    // An event without parameters carries no step code to compare, so it is ignored.
    if (eventID != EventID::FinishOneGuide || !Event || param.empty() || !Completes(param)) return;
    IsComplete = true;
    RecyclePointer();
}

TaskStatus Guide_ShowTip::OnUpdate() {
    GuideStep::BlockCamera();
    // The IsComplete test matters when the event arrives before the target exists: no pointer is
    // then shown for a finished step.
    if (!pointed_ && !IsComplete) pointed_ = TryPoint();
    // A building behind an open panel waits for the panel to go.
    if (Bool3D)
        if (Guide2D* pointer = Pointer.Get()) pointer->SetSuppressed(GuideStep::PopUpOpen());
    if (!IsComplete) return TaskStatus::Running;
    GuideStep::Resume();
    GuideStep::RefreshDataUI();
    RecyclePointer();
    return TaskStatus::Success;
}

void Guide_ShowTip::OnEnd() {
    // Covers a step stopped before completing. When the owner itself is going, the pointer is left
    // alone.
    if (!IsOwnerGoing()) RecyclePointer();
    GuideBase::OnEnd();
}

void Guide_ShowTip::RecyclePointer() {
    // The handle is emptied before recycling, so repeated calls from the tap, the event, the
    // update and the end do nothing after the first. The active check skips a pointer that has
    // already been switched off.
    Guide2D* pointer = Pointer.Get();
    Pointer.Reset();
    if (pointer && pointer->gameObject()->activeSelf()) pointer->RecycleSelf();
}

} // namespace Quillon
