#pragma once
// The station types. Each one only picks the dog activity that its service runs; the bed first
// puts the dog on the bed, the pool lets a dog that must cross swim across, and the frisbee
// launcher keeps the props it shows during a throw. Each keeps the base's placement overload
// visible beside the service it overrides.
#include "world/EquipmentBase.h"

#include <vector>

namespace Quillon {

class PropAnimation;

class Equipment_前台 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_床 : public EquipmentBase {
public:
    PointNode* MovePos = nullptr; // where the dog lies: ID + "动作点" + Index
    void Start() override;
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
    // Puts the dog on the bed; supplied by the visitors with the activities.
    static inline std::function<void(Doggy*, PointNode*)> PlaceOnBed;
    PointNode* FindMovePos();
};

class Equipment_检查床 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_食盆 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_绕桩设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_跨栏设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_A型障碍设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_独木桥设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_游泳设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
    // Whether the dog must swim across (its NeedSwim flag); supplied by the visitors.
    static inline std::function<bool(Doggy*)> NeedSwim;
};

class Equipment_隧道设备 : public EquipmentBase {
public:
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
};

class Equipment_飞盘设备 : public EquipmentBase {
public:
    // The launcher: plays "Shoot" when a throw starts.
    PropAnimation* Anim_飞盘 = nullptr;
    // Every animation under the station, inactive ones included (collected by Init); all
    // play their default clip together on each throw.
    std::vector<PropAnimation*> AnimList1;
    std::vector<PropAnimation*> AnimList2, AnimList3, AnimList4, AnimList5;
    // Props shown during a throw at building level 1, 2, 3, 4 and 5 or more.
    std::vector<Platform::GameObject*> AlObj1, AlObj2, AlObj3, AlObj4, AlObj5;
    std::vector<Platform::GameObject*> AlObjAll;
    // Played with "Frisbee" by the development key J.
    std::vector<PropAnimation*> AllAnimList;

    void Init(BuildingBase* building) override;
    void Start() override;
    // Development shortcut: the J key throws every disc of AllAnimList (shown for the flight).
    void Update() override;
    // A throw's launch: the launcher's "Shoot", then every animation of AnimList1.
    void PlayShoot();
    void PlayShootAnims();
    using EquipmentBase::DoAction;
    void DoAction(Doggy* doggy, std::function<void()> onComplete) override;
    // The props of a building level.
    const std::vector<Platform::GameObject*>& PropsForLevel(int level) const;
    void HideAllProps();

private:
    bool started_ = false;
    float showPropsFor_ = 0.0f; // seconds the development throw keeps the discs out
};

// A station for trying things out: the base service, and an empty per-frame hook.
class Equipment_Test : public EquipmentBase {
public:
    void Update() override {}
};

} // namespace Quillon
