#pragma once
// The game's visitor: an agent with a coat chosen at creation (coat 5 during the tutorial), three
// effects, a shadow and one activity per kind of station. A station calls the matching activity
// when the dog arrives; the activity poses and animates the dog, plays the building's sound, runs
// for the building's service time or one animation run, frees the station and calls back.
#include "platform/engine/Routines.h"
#include "visitors/AIComponent.h"

#include <functional>
#include <vector>

namespace Quillon {

class AnimTool;
class EquipmentBase;
class Equipment_前台;
class Equipment_床;
class Equipment_检查床;
class Equipment_食盆;
class Equipment_绕桩设备;
class Equipment_跨栏设备;
class Equipment_A型障碍设备;
class Equipment_独木桥设备;
class Equipment_游泳设备;
class Equipment_隧道设备;
class Equipment_飞盘设备;

class Doggy : public AIComponent {
public:
    using Action = std::function<void()>;

    Platform::GameObject* Audio = nullptr;
    std::vector<Platform::GameObject*> DoggySkinList;
    Platform::GameObject* obj = nullptr;
    Platform::Transform* VFX = nullptr;
    std::vector<AnimTool*> objAnim;
    bool _complete = false;
    bool IsInSide = false;
    int RandomNum = 0;
    bool NeedSwim = false;
    Platform::GameObject* Shadow = nullptr;

    void OnCreate(const std::string& poolName) override;
    void LoadBehavior() override;
    void RecycleSelf(bool includeChild = false) override;

    void DoRegister(Equipment_前台* equipment, const Action& onComplete);
    void DoRest(Equipment_床* equipment, const Action& onComplete);
    void DoCheckBody(Equipment_检查床* equipment, const Action& onComplete);
    void DoEat(Equipment_食盆* equipment, const Action& onComplete);
    void DoAction_绕桩(Equipment_绕桩设备* equipment, const Action& onComplete);
    void DoAction_跨栏(Equipment_跨栏设备* equipment, const Action& onComplete);
    void DoAction_A型障碍(Equipment_A型障碍设备* equipment, const Action& onComplete);
    void DoAction_独木桥(Equipment_独木桥设备* equipment, const Action& onComplete);
    void DoAction_游泳(Equipment_游泳设备* equipment, const Action& onComplete);
    void DoAction_游泳过河(Equipment_游泳设备* equipment, const Action& onComplete);
    void DoAction_隧道(Equipment_隧道设备* equipment, const Action& onComplete);
    void DoAction_飞盘(Equipment_飞盘设备* equipment, const Action& onComplete);
    void PlayAnim_Happy(const std::string& AnimName, glm::vec3 vector, const Action& action,
                        const Action& NeedRotateAction, bool sneedspeed);
    static void PlayShootAnim(Equipment_飞盘设备* equipment);
    void ShowOrHideVFX(int index, bool show);

    // True while the tree could not be loaded: the dog then walks out instead of standing still.
    bool LeavingWithoutTree() const { return leavingWithoutTree_; }

    // Hands the activities to the stations (once per process; the world does not know the dog).
    static void RegisterActivities();

private:
    // Runs a timed service of the station's building: `finish` after its Duration.
    void RunTimed(EquipmentBase* equipment, const Action& finish);
    void FreeStation(EquipmentBase* equipment);
    void PlayBuildingSound(EquipmentBase* equipment, const std::string& clip);
    void StopBuildingSound(EquipmentBase* equipment);
    void LeaveWithoutTree();

    bool leavingWithoutTree_ = false;
};

} // namespace Quillon
