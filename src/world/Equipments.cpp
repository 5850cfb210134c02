/*
 * Connects each kind of station to the dog activity its service runs, by passing an activity name
 * to the base class's RunActivity. The visitor code supplies the activities and also two static
 * hooks, one that lays a dog on a bed and one that tells whether a dog must swim; both are tested
 * before use, so a station works without them. The frisbee station also manages its props and
 * animations: Init collects the animations, Start hides the props, and Update runs the development
 * throw and its timer.
 */
#include "world/Equipments.h"

#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "world/PointManager.h"
#include "world/PropAnimation.h"

namespace Quillon {

void Equipment_前台::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoRegister", doggy, std::move(onComplete));
}

PointNode* Equipment_床::FindMovePos() {
    // The result is cached once found. Start and DoAction both ask, so a bed whose Start ran
    // before Init supplied Data still finds its point at the first service.
    if (!MovePos && Data && GameEntry::Point())
        MovePos = GameEntry::Point()->FindNode(Data->ID + "动作点" + std::to_string(Index));
    return MovePos;
}

void Equipment_床::Start() {
    FindMovePos();
}

void Equipment_床::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    // The dog is laid down before the activity starts, because the activity may complete at once.
    if (PlaceOnBed) PlaceOnBed(doggy, FindMovePos());
    RunActivity("DoRest", doggy, std::move(onComplete));
}

void Equipment_检查床::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoCheckBody", doggy, std::move(onComplete));
}
void Equipment_食盆::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoEat", doggy, std::move(onComplete));
}
void Equipment_绕桩设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_绕桩", doggy, std::move(onComplete));
}
void Equipment_跨栏设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_跨栏", doggy, std::move(onComplete));
}
void Equipment_A型障碍设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_A型障碍", doggy, std::move(onComplete));
}
void Equipment_独木桥设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_独木桥", doggy, std::move(onComplete));
}
void Equipment_游泳设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    // With no hook set, the dog is taken as not having to cross.
    const bool across = NeedSwim && NeedSwim(doggy);
    RunActivity(across ? "DoAction_游泳过河" : "DoAction_游泳", doggy, std::move(onComplete));
}
void Equipment_隧道设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_隧道", doggy, std::move(onComplete));
}

void Equipment_飞盘设备::Start() {
    // A second Start would hide props that are out during a throw.
    if (started_) return;
    started_ = true;
    HideAllProps();
    // Levels 3, 4 and 5 or more throw with the same props.
    AlObj4 = AlObj3;
    // The lists are copied, so props added to AlObj3 after Start do not reach levels 4 and 5.
    AlObj5 = AlObj3;
}

void Equipment_飞盘设备::Init(BuildingBase* building) {
    // The base call may hide the station and its unshown models, which is why the search below
    // includes inactive objects.
    EquipmentBase::Init(building);
    AnimList1 = gameObject()->GetComponentsInChildren<PropAnimation>(true);
}

void Equipment_飞盘设备::Update() {
    if (showPropsFor_ > 0.0f) {
        // With a clip of 1 s and frames of 0.25 s, the props go back in on the fourth frame after
        // the key press. Another press restarts the time.
        showPropsFor_ -= static_cast<float>(game().time().deltaTime);
        if (showPropsFor_ <= 0.0f) HideAllProps();
    }
    const Platform::Input* input = game().FindService<Platform::Input>();
    if (!input || !input->KeyDown("J")) return;
    for (Platform::GameObject* prop : AlObjAll)
        if (prop) prop->SetActive(true);
    for (PropAnimation* anim : AllAnimList)
        if (anim) anim->Play("Frisbee");
    showPropsFor_ = PropAnimation::ClipLength("Frisbee");
}

void Equipment_飞盘设备::PlayShoot() {
    if (Anim_飞盘) Anim_飞盘->Play("Shoot");
}

void Equipment_飞盘设备::PlayShootAnims() {
    for (PropAnimation* anim : AnimList1)
        if (anim) anim->Play();
}

void Equipment_飞盘设备::HideAllProps() {
    for (Platform::GameObject* prop : AlObjAll)
        if (prop) prop->SetActive(false);
}

const std::vector<Platform::GameObject*>& Equipment_飞盘设备::PropsForLevel(int level) const {
    switch (level) {
    case 1:
        return AlObj1;
    case 2:
        return AlObj2;
    case 3:
        return AlObj3;
    case 4:
        return AlObj4;
    default:
        // Level 7 gets AlObj5; level 0 or a negative level falls back to AlObj1.
        return level >= 5 ? AlObj5 : AlObj1;
    }
}

void Equipment_飞盘设备::DoAction(Doggy* doggy, std::function<void()> onComplete) {
    RunActivity("DoAction_飞盘", doggy, std::move(onComplete));
}

} // namespace Quillon
