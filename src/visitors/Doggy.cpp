/*
 * Runs a dog from creation in the pool to its recycling and carries out the activities the
 * stations ask of it. Stations reach these methods through the table filled by RegisterActivities.
 * Timed services go through RunTimed, which waits for the head marker's bar, and park obstacles
 * through PlayAnim_Happy, which waits for the clip; the frisbee uses both in turn. Either way the
 * station's IsUsing is cleared and onComplete is called at the end. Delayed callbacks hold an
 * ObjectRef and do nothing once the dog is gone.
 */
#include "visitors/Doggy.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/PoolManager.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DogCollection.h"
#include "data/GuideProgress.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/ParticleSystem.h"
#include "visitors/Animator.h"
#include "visitors/DoggyManager.h"
#include "visitors/DoggyModel.h"
#include "visitors/VisitorTasks.h"
#include "world/BuildingBase.h"
#include "world/Equipments.h"
#include "world/PointNode.h"
#include "world/markers/HeadTips.h"

namespace Quillon {

namespace {

bool TutorialComplete() {
    return GuideProgress::IsComplete();
}

} // namespace

// Dogs are pooled, so what the last visit left has to be set anew here: the swim flag, the coat,
// the inside flag and the animator.
void Doggy::OnCreate(const std::string& poolName) {
    AIComponent::OnCreate(poolName);
    NeedSwim = false;
    const int coats = static_cast<int>(DoggySkinList.size());
    RandomNum = coats > 0 ? game().random().Range(0, coats) : 0;
    // The tutorial dog wears coat 5 whatever was drawn. With fewer than six skins the range check
    // below turns no skin on, but ApplyCoat is still given 5.
    if (!TutorialComplete()) RandomNum = 5;
    if (RandomNum >= 0 && RandomNum < coats) DoggySkinList[RandomNum]->SetActive(true);
    if (DoggyObj) DoggyModel::ApplyCoat(DoggyObj->FindChild("Rig"), RandomNum);
    IsInSide = false;
    if (Platform::GameObject* vfx = gameObject()->FindChild("VFX")) VFX = &vfx->transform();
    if (_anim) {
        // PlayAnim_Happy leaves the animator disabled, and a disabled one does not play, so it
        // must be enabled before the walk starts.
        _anim->SetEnabled(true);
        PlayAnim(Walk, false);
    }
}

void Doggy::LoadBehavior() {
    // The task types are registered before the tree is loaded.
    RegisterVisitorTasks();
    leavingWithoutTree_ = false;
    if (_behavior->HasBehavior()) _behavior->ClearBehavior();
    Platform::TreeLoadResult tree = Platform::TreeLibrary::Of(game()).Load("AI_Doggy");
    // A tree that fails to load and one the behaviour refuses end the same way.
    if (!tree || !_behavior->SetExternalBehavior(tree.asset)) LeaveWithoutTree();
}

// Without its tree a dog would stand at the entrance for ever: it walks out and goes back.
void Doggy::LeaveWithoutTree() {
    leavingWithoutTree_ = true;
    Platform::Log::Error("狗狗行为树加载失败, 直接离开: " + gameObject()->name);
    DoggyManager* doggies = GameEntry::Doggy();
    PointNode* exit = doggies ? doggies->EndPos : nullptr;
    // The callbacks below run later, when the dog may already be recycled, so they hold a
    // reference that can be asked instead of a bare pointer.
    Platform::ObjectRef<Doggy> self(this);
    auto leave = [self] {
        if (Doggy* d = self.Get()) d->RecycleSelf(false);
    };
    if (!exit) {
        // With no exit point there is nowhere to walk, so the dog is recycled straight away, but
        // from a routine and not from inside LoadBehavior, which is still running.
        game().routines().Delay(this, 0.01, leave);
        return;
    }
    // The walk starts once creation has placed the dog at the entrance.
    game().routines().Delay(this, 0.0, [self, exit, leave] {
        // Recycling is the arrival callback, so the dog leaves the scene only once it has reached
        // the exit.
        if (Doggy* d = self.Get()) d->SetPos(exit, PathRange::外围, leave);
    });
}

// Undoes a visit and gives the dog back to the pool. The skin is turned off by the same RandomNum
// that turned it on, so RandomNum must not change between OnCreate and here. The pool call comes
// last, after the manager's list, the pending animation event and the arrival callback have let go
// of the dog.
void Doggy::RecycleSelf(bool includeChild) {
    MoveSpeed = kBaseSpeed;
    BuffSpeed = kBaseSpeed;
    if (RandomNum >= 0 && RandomNum < static_cast<int>(DoggySkinList.size()))
        DoggySkinList[RandomNum]->SetActive(false);
    if (DoggyManager* doggies = GameEntry::Doggy()) doggies->RemoveAI(this);
    if (_animEvent) game().routines().Stop(_animEvent);
    // Zero stands for no pending event, so a finished routine is not stopped a second time.
    _animEvent = 0;
    TargetBuilding = nullptr;
    _onReach = nullptr;
    if (DoggyManager* doggies = GameEntry::Doggy()) doggies->CountExit();
    // The album counts every visit that ended, by the dog's coat.
    if (RandomNum >= 0 && RandomNum < DoggyModel::CoatCount())
        DogCollection::AddServed(DoggyModel::CoatName(RandomNum));
    PoolObj::RecycleSelf(includeChild);
}

// The index is the child's place under VFX. Here 0 runs during a check-up, 1 during sleep, and 2
// is shown when an activity is done. A dog without VFX or an index out of range is ignored.
void Doggy::ShowOrHideVFX(int index, bool show) {
    if (!VFX || index < 0 || index >= VFX->gameObject()->childCount()) return;
    Platform::GameObject* effect = VFX->gameObject()->GetChild(index);
    effect->SetActive(show);
    if (auto* ps = effect->GetComponentInChildren<Platform::ParticleSystem>(true)) {
        if (show)
            ps->Play();
        else
            ps->Stop();
    }
}

// Takes a null station, because Bind passes one on when the station is of another type.
void Doggy::FreeStation(EquipmentBase* equipment) {
    if (equipment) equipment->IsUsing = false;
}

// The building's own sound source carries the service's sound: the first dog served while it is
// silent starts it, later ones leave it playing, and it stops once no station there is in use.
void Doggy::PlayBuildingSound(EquipmentBase* equipment, const std::string& clip) {
    if (BuildingBase* building = equipment ? equipment->BelongBuilding : nullptr)
        building->PlayBuildingSound(clip);
}

// Call this after FreeStation: while the dog's own station still counts as in use, the building is
// not idle and the sound would go on.
void Doggy::StopBuildingSound(EquipmentBase* equipment) {
    if (BuildingBase* building = equipment ? equipment->BelongBuilding : nullptr)
        building->StopBuildingSoundIfIdle();
}

// The service time is read once, when the service starts; the head marker's bar runs for it and
// its end finishes the service.
void Doggy::RunTimed(EquipmentBase* equipment, const Action& finish) {
    // Without a station or its data the duration is 0.
    const int duration = equipment && equipment->Data ? equipment->Data->Duration() : 0;
    _isDoing = true;
    Platform::ObjectRef<Doggy> self(this);
    // The marker is attached at the first service and reused for later ones.
    if (!_tips) _tips = HeadTips::Attach(gameObject(), kHeadHeight);
    // The finish function is copied into the callback, since the reference passed in may not
    // outlive this call. It runs only if the dog still exists, which is why the services below can
    // capture a plain this.
    _tips->ShowProgress(static_cast<float>(duration), [self, finish] {
        Doggy* d = self.Get();
        if (!d) return;
        // Cleared before finish runs, so that an activity started from within finish can raise it
        // again.
        d->_isDoing = false;
        finish();
    });
}

void Doggy::DoRegister(Equipment_前台* equipment, const Action& onComplete) {
    PlayAnim(Idle, false);
    RunTimed(equipment, [this, equipment, onComplete] {
        ShowOrHideVFX(2, true);
        // The station is freed before onComplete, so whatever the callback starts already finds it
        // available.
        FreeStation(equipment);
        if (onComplete) onComplete();
    });
}

void Doggy::DoRest(Equipment_床* equipment, const Action& onComplete) {
    PlayAnim("Sleep", false);
    ShowOrHideVFX(1, true);
    PlayBuildingSound(equipment, "TX_Sn_sleep" + std::to_string(game().random().Range(1, 4)));
    // Turns the dog to lie along the bed. The end of the rest sets the rotation back to zero.
    transform().SetLocalEulerAngles({0, 246, 0});
    RunTimed(equipment, [this, equipment, onComplete] {
        ShowOrHideVFX(1, false);
        ShowOrHideVFX(2, true);
        FreeStation(equipment);
        StopBuildingSound(equipment);
        glm::vec3 p = transform().localPosition;
        // Only the height is reset, to 0.16. The dog stays where the bed put it in x and z.
        transform().localPosition = {p.x, 0.16f, p.z};
        transform().SetLocalEulerAngles({0, 0, 0});
        SendGuideCode(GuideCode::DogRested);
        if (onComplete) onComplete();
    });
}

void Doggy::DoCheckBody(Equipment_检查床* equipment, const Action& onComplete) {
    PlayAnim(Idle, false);
    ShowOrHideVFX(0, true);
    PlayBuildingSound(equipment, "TX_Sn_dididi");
    transform().localPosition += glm::vec3(0.55f, 0.35f, -1.0f); // up onto the table
    RunTimed(equipment, [this, equipment, onComplete] {
        ShowOrHideVFX(0, false);
        ShowOrHideVFX(2, true);
        const glm::vec3 p = transform().localPosition;
        // The step up is taken back in x and z, while the height is set outright. A dog at (2,
        // 0.16, 3) stands on the table at (2.55, 0.51, 2) and returns to (2, 0.16, 3).
        transform().localPosition = {p.x - 0.55f, 0.16f, p.z + 1.0f};
        FreeStation(equipment);
        StopBuildingSound(equipment);
        if (onComplete) onComplete();
    });
}

void Doggy::DoEat(Equipment_食盆* equipment, const Action& onComplete) {
    PlayBuildingSound(equipment, "TX_Sn_eat" + std::to_string(game().random().Range(1, 4)));
    PlayAnim("Eat", false);
    transform().SetLocalEulerAngles({0, 180, 0});
    if (_ai) {
        const glm::vec3 d = _ai->destination();
        // Sets the dog exactly on its walking destination in x and z and keeps its height, as the
        // walk may have ended a little short of the bowl.
        transform().SetPosition({d.x, transform().position().y, d.z});
    }
    RunTimed(equipment, [this, equipment, onComplete] {
        transform().SetLocalEulerAngles({0, 0, 0});
        FreeStation(equipment);
        ShowOrHideVFX(2, true);
        StopBuildingSound(equipment);
        if (onComplete) onComplete();
    });
}

// Shared run of the obstacles: puts the dog upright at height 0.1, plays the clip and tidies up at
// its end. NeedRotateAction is called after the rotation has been reset and the dog moved back, so
// a turn made there lasts, and before action, so onComplete sees the final pose. The vector
// argument is not used.
void Doggy::PlayAnim_Happy(const std::string& AnimName, glm::vec3 /*vector*/, const Action& action,
                           const Action& NeedRotateAction, bool sneedspeed) {
    const glm::vec3 p = transform().localPosition;
    transform().localPosition = {p.x, 0.1f, p.z};
    transform().SetLocalEulerAngles({0, 0, 0});
    Platform::ObjectRef<Doggy> self(this);
    PlayAnim(
        AnimName,
        [self, action, NeedRotateAction] {
            Doggy* d = self.Get();
            if (!d) return;
            d->ShowOrHideVFX(2, true);
            d->transform().SetLocalEulerAngles({0, 0, 0});
            // The guide hears of a park run only during the tutorial, unlike DogRested, which is
            // sent after every rest.
            if (!TutorialComplete()) SendGuideCode(GuideCode::DogParkRunDone);
            d->NeedSwim = false;
            // Holds the model still after the run. The animator has to be enabled again before
            // another state can play.
            if (d->_anim) d->_anim->SetEnabled(false);
            d->AnimEndBack2Pos();
            if (NeedRotateAction) NeedRotateAction();
            if (action) action();
        },
        true, 1, sneedspeed);
}

namespace {
// Makes a NeedRotateAction that leaves the dog facing a fixed way after its obstacle. The angles
// are local.
std::function<void()> TurnTo(Doggy* d, glm::vec3 euler) {
    Platform::ObjectRef<Doggy> self(d);
    return [self, euler] {
        if (Doggy* dog = self.Get()) dog->transform().SetLocalEulerAngles(euler);
    };
}
} // namespace

// The station stays claimed for the whole run and is freed at the end through NeedRotateAction. No
// turn is given, so the dog ends with zero rotation.
void Doggy::DoAction_绕桩(Equipment_绕桩设备* equipment, const Action& onComplete) {
    PlayAnim_Happy(
        "Pole", {}, onComplete, [this, equipment] { FreeStation(equipment); }, true);
}

// The station is freed before the run begins, so the next dog can take it while this one is still
// jumping. The A-frame, swimming and tunnel work the same way.
void Doggy::DoAction_跨栏(Equipment_跨栏设备* equipment, const Action& onComplete) {
    FreeStation(equipment);
    PlayAnim_Happy("Handle", {}, onComplete, TurnTo(this, {0, -90, 0}), true);
}

void Doggy::DoAction_A型障碍(Equipment_A型障碍设备* equipment, const Action& onComplete) {
    FreeStation(equipment);
    PlayAnim_Happy("A", {}, onComplete, TurnTo(this, {0, 180, 0}), true);
}

// The bridge is crossed one dog at a time: its station is freed when the dog steps off (it used
// to stay claimed for good after its first crossing).
void Doggy::DoAction_独木桥(Equipment_独木桥设备* equipment, const Action& onComplete) {
    Platform::ObjectRef<Doggy> self(this);
    PlayAnim_Happy(
        "Bridge", {}, onComplete,
        [self, equipment] {
            if (Doggy* dog = self.Get()) {
                dog->transform().SetLocalEulerAngles({0, 180, 0});
                dog->FreeStation(equipment);
            }
        },
        true);
}

void Doggy::DoAction_游泳(Equipment_游泳设备* equipment, const Action& onComplete) {
    FreeStation(equipment);
    PlayAnim_Happy("Swimblock", {}, onComplete, TurnTo(this, {0, 90, 0}), true);
}

// Differs from DoAction_游泳 only in the clip.
void Doggy::DoAction_游泳过河(Equipment_游泳设备* equipment, const Action& onComplete) {
    FreeStation(equipment);
    PlayAnim_Happy("Swim", {}, onComplete, TurnTo(this, {0, 90, 0}), true);
}

void Doggy::DoAction_隧道(Equipment_隧道设备* equipment, const Action& onComplete) {
    FreeStation(equipment);
    // No turn is needed after the tunnel: the dog keeps the zero rotation set by PlayAnim_Happy.
    PlayAnim_Happy("Tube", {}, onComplete, nullptr, true);
}

void Doggy::PlayShootAnim(Equipment_飞盘设备* equipment) {
    if (equipment) equipment->PlayShootAnims();
}

// Runs in three stages: the timed wait, the launcher's shot with a pause of 0.15 seconds, then the
// dog's catch. The station stays claimed until the catch is over, when finish hides the props and
// frees it.
void Doggy::DoAction_飞盘(Equipment_飞盘设备* equipment, const Action& onComplete) {
    PlayAnim(Idle, false);
    Platform::ObjectRef<Doggy> self(this);
    RunTimed(equipment, [self, equipment, onComplete] {
        Doggy* d = self.Get();
        if (!d) return;
        if (equipment) equipment->PlayShoot(); // the launcher fires as the bar fills
        UtilExtension::Delay2Do(d, 0.15f, [self, equipment, onComplete] {
            Doggy* dog = self.Get();
            if (!dog) return;
            // The level is read after the pause, so an upgrade made during the wait already counts
            // for the clip and the props. The duration was fixed when the wait began.
            const int level = equipment && equipment->Data ? equipment->Data->Level() : 0;
            if (level <= 0) return;
            auto finish = [equipment, onComplete] {
                if (equipment) {
                    equipment->HideAllProps();
                    equipment->IsUsing = false;
                }
                if (onComplete) onComplete();
            };
            // Levels 1 and 2 have their own clips, and from 3 upwards the third is used: a level 4
            // station plays Frisbee3_Doggy.
            const std::string clip = level >= 3   ? "Frisbee3_Doggy"
                                     : level == 2 ? "Frisbee2_Doggy"
                                                  : "Frisbee1_Doggy";
            // From level 5 the launcher's animation starts before the dog's, below that after it.
            // The two tests exclude each other, so it starts once per throw.
            if (level >= 5) PlayShootAnim(equipment);
            dog->PlayAnim_Happy(
                clip, {}, finish, [] {}, false);
            if (level < 5) PlayShootAnim(equipment);
            if (equipment)
                for (Platform::GameObject* prop : equipment->PropsForLevel(level))
                    prop->SetActive(true);
        });
    });
}

namespace {
// Wraps a method taking its own station type into the common Activity signature. A station of
// another type arrives in the method as nullptr, and a null dog makes the call do nothing.
template <class Station> EquipmentBase::Activity Bind(void (Doggy::*method)(Station*, const Doggy::Action&)) {
    return [method](Doggy* d, EquipmentBase* e, const std::function<void()>& cb) {
        if (d) (d->*method)(dynamic_cast<Station*>(e), cb);
    };
}
} // namespace

// The strings are the keys of the activity table, so a renamed method keeps its key unless the
// users of that key change too.
void Doggy::RegisterActivities() {
    EquipmentBase::SetActivity("DoRegister", Bind(&Doggy::DoRegister));
    EquipmentBase::SetActivity("DoRest", Bind(&Doggy::DoRest));
    EquipmentBase::SetActivity("DoCheckBody", Bind(&Doggy::DoCheckBody));
    EquipmentBase::SetActivity("DoEat", Bind(&Doggy::DoEat));
    EquipmentBase::SetActivity("DoAction_绕桩", Bind(&Doggy::DoAction_绕桩));
    EquipmentBase::SetActivity("DoAction_跨栏", Bind(&Doggy::DoAction_跨栏));
    EquipmentBase::SetActivity("DoAction_A型障碍", Bind(&Doggy::DoAction_A型障碍));
    EquipmentBase::SetActivity("DoAction_独木桥", Bind(&Doggy::DoAction_独木桥));
    EquipmentBase::SetActivity("DoAction_游泳", Bind(&Doggy::DoAction_游泳));
    EquipmentBase::SetActivity("DoAction_游泳过河", Bind(&Doggy::DoAction_游泳过河));
    EquipmentBase::SetActivity("DoAction_隧道", Bind(&Doggy::DoAction_隧道));
    EquipmentBase::SetActivity("DoAction_飞盘", Bind(&Doggy::DoAction_飞盘));
    // Hooks of the station classes: the bed has the dog moved onto it, and the pool asks whether
    // this dog has to swim across, a flag CheckHasEquipment raises.
    Equipment_床::PlaceOnBed = [](Doggy* d, PointNode* bed) {
        if (d && bed) d->transform().SetPosition(bed->Position());
    };
    Equipment_游泳设备::NeedSwim = [](Doggy* d) { return d && d->NeedSwim; };
}

} // namespace Quillon
