#include "visitors/AIComponent.h"

#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "visitors/Animator.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/PointManager.h"
#include "world/PointNode.h"
#include "world/markers/HeadTips.h"

namespace Quillon {

void EnsureNavGraphs() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
    Platform::NavSystem& nav = Platform::NavSystem::Of(*game);
    if (nav.HasGraphs()) return;
    PointManager* points = GameEntry::Point();
    if (!points) return;
    for (PathRange range : {PathRange::外围, PathRange::室内}) {
        const auto& outlines = points->WalkOutlines(range);
        if (outlines.empty()) continue;
        nav.BuildGraph(static_cast<int>(range), outlines);
    }
}

void AIComponent::FirstCreate() {
    Platform::GameObject* self = gameObject();
    _ai = self->GetComponent<Platform::NavAgent>();
    if (!_ai) _ai = self->AddComponent<Platform::NavAgent>();
    if (!_anim) _anim = self->GetComponentInChildren<Animator>(true);
    _behavior = self->GetComponent<Platform::BehaviorTree>();
    if (!_behavior) _behavior = self->AddComponent<Platform::BehaviorTree>();
    _tips = HeadTips::Attach(self, kHeadHeight);
    if (!DoggyObj) DoggyObj = self->FindChild("DoggyObj");
    EnsureNavGraphs();
}

void AIComponent::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    Walk = "Walk";
    Idle = "Idle";
    if (!_isInit) {
        FirstCreate();
        _isInit = true;
    }
    LoadBehavior();
    _ai->maxSpeed = MoveSpeed;
    BuffSpeed = MoveSpeed;
    _ai->ClearPath();
    _isReach = false;
    _onReach = nullptr;
    TargetBuilding = nullptr;
    if (DoggyManager* doggies = GameEntry::Doggy()) {
        if (doggies->EnterPos) transform().SetPosition(doggies->EnterPos->Position());
        doggies->AddAI(this);
    }
    transform().SetLocalEulerAngles({0, 90, 0});
}

void AIComponent::Init(PointNode* enterPos) {
    if (enterPos) {
        if (_ai)
            _ai->Teleport(enterPos->Position());
        else
            transform().SetPosition(enterPos->Position());
    }
    transform().SetLocalEulerAngles({0, 90, 0});
}

int AIComponent::Duration() const {
    return TargetBuilding && TargetBuilding->Data ? TargetBuilding->Data->Duration() : 0;
}

Platform::TweenHandle AIComponent::DoAction(std::function<void()> callback) {
    _isDoing = true;
    Platform::ObjectRef<AIComponent> self(this);
    if (!_tips) _tips = HeadTips::Attach(gameObject(), kHeadHeight);
    return _tips->ShowProgress(static_cast<float>(Duration()), [self, callback = std::move(callback)] {
        AIComponent* ai = self.Get();
        if (!ai) return;
        ai->_isDoing = false;
        if (callback) callback();
        if (ai->IsActionSuccess) ai->ShowPay();
    });
}

void AIComponent::ShowPay() {
    if (!TargetBuilding || !TargetBuilding->Data) {
        Platform::Log::Error("没有设置目标建筑，无法加钱 " + gameObject()->name);
        return;
    }
    ShowPay(TargetBuilding->Data->Revenue());
}

void AIComponent::ShowPay(double value) {
    if (!_tips) _tips = HeadTips::Attach(gameObject(), kHeadHeight);
    _tips->ShowPay(static_cast<int>(value));
}

void AIComponent::CheckIsReach() {
    if (_ai && _ai->canMove && _ai->reachedDestination()) {
        _isReach = true;
        _ai->canMove = false;
        if (_behavior) _behavior->Wake(); // tasks waiting for the arrival sleep until now
        if (_onReach) {
            auto onReach = std::move(_onReach);
            _onReach = nullptr;
            onReach();
        }
    }
    if (TargetBuilding && TargetBuilding->Data && TargetBuilding->Data->BuildingType >= 1) {
        MoveSpeed = BuffSpeed * (1.0f + TargetBuilding->Data->DurationAnim());
        if (_ai) _ai->maxSpeed = MoveSpeed;
    } else {
        MoveSpeed = kBaseSpeed;
    }
}

void AIComponent::SetPos(PointNode* targetPos, PathRange range, std::function<void()> OnReach) {
    if (!targetPos) {
        Platform::Log::Error("没有目标点 " + gameObject()->name);
        return;
    }
    SetPosition(targetPos->Position(), range, std::move(OnReach));
}

void AIComponent::SetPosition(const glm::vec3& target, PathRange range, std::function<void()> onReach) {
    _onReach = nullptr;
    if (!_ai) return;
    _ai->canMove = true;
    _isReach = false;
    _onReach = std::move(onReach);
    PlayAnim(Walk, true);
    _ai->graphMask = GraphMask(range);
    _ai->SetDestination(target);
}

bool AIComponent::AnimatorEnabled() const {
    return _anim && _anim->enabled();
}

void AIComponent::PlayAnim(const std::string& clipName, bool needChangeSpeed) {
    if (!AnimatorEnabled()) return;
    _anim->speed = needChangeSpeed ? GetAnimSpeed() : 1.0f;
    _anim->Play(clipName);
}

void AIComponent::PlayAnim(const std::string& clipName, std::function<void()> onComplete, bool isSuccess,
                           int loopTimes, bool needChangeSpeed) {
    Platform::Routines& routines = game().routines();
    if (loopTimes == 0 && !isSuccess) {
        routines.Delay(this, 0.01, std::move(onComplete));
        return;
    }
    float speed = 1.0f;
    if (_anim) {
        _anim->Play(clipName);
        speed = needChangeSpeed ? GetAnimSpeed() : 1.0f;
        _anim->speed = speed;
    }
    if (_animEvent) routines.Stop(_animEvent);
    _animEvent = 0;
    if (onComplete) {
        const double wait = GetAnimatorLength(clipName) / std::max(speed, 1e-3f) * loopTimes;
        _animEvent = routines.Delay(this, wait, std::move(onComplete));
    }
}

void AIComponent::PlayAnimWithSpeed(const std::string& clipName, std::function<void()> onComplete) {
    const float length = GetAnimatorLength(clipName);
    const int duration = Duration();
    if (_anim) {
        _anim->Play(clipName);
        _anim->speed = duration > 0 && length > 0 ? length / static_cast<float>(duration) : 1.0f;
    }
    Platform::Routines& routines = game().routines();
    if (_animEvent) routines.Stop(_animEvent);
    _animEvent = onComplete ? routines.Delay(this, duration, std::move(onComplete)) : 0;
}

void AIComponent::AnimEndBack2Pos() {
    if (DoggyObj) {
        const glm::vec3 at = DoggyObj->transform().position();
        transform().SetPosition({at.x, transform().position().y, at.z});
        DoggyObj->transform().localPosition = glm::vec3(0.0f);
        DoggyObj->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (_anim) _anim->SetEnabled(true);
    PlayAnim(Walk, true);
}

float AIComponent::GetAnimSpeed() const {
    if (TargetBuilding && TargetBuilding->Data && TargetBuilding->Data->BuildingType >= 1)
        return 1.0f + TargetBuilding->Data->DurationAnim();
    return 1.0f;
}

float AIComponent::GetAnimatorLength(const std::string& name) const {
    return _anim ? _anim->GetClipLength(name) : 0.0f;
}

int AIComponent::GetAnimLoopTimes() const {
    return Duration() > 7 ? 1 : 0;
}

void AIComponent::ShowEmoji(EmojiType emoji) {
    if (!_tips) _tips = HeadTips::Attach(gameObject(), kHeadHeight);
    _tips->ShowEmoji(emoji);
}

void AIComponent::SetMoveSpeed(float speed) {
    if (_ai) _ai->maxSpeed = speed;
}

void AIComponent::OnDestroy() {
    if (DoggyManager* doggies = DoggyManager::Existing()) doggies->RemoveAI(this);
    PoolObj::OnDestroy();
}

} // namespace Quillon
