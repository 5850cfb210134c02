#pragma once
// A visitor's body: a pooled object that walks to way points with a path-finding agent limited to
// one walking area, reports arrival (polled after every frame by the dog manager's pass), plays
// its animator's states with the target building's speed bonus, calls back at the end of an
// animation, and shows its mood over its head. Its decisions come from a behaviour tree attached
// at the first creation (LoadBehavior; the dog loads its tree there).
#include "core/PoolObj.h"
#include "platform/engine/Routines.h"
#include "platform/tween/TweenBase.h"
#include "world/PathRange.h"
#include "world/markers/EmojiType.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace Quillon {

namespace Platform {
class NavAgent;
class BehaviorTree;
} // namespace Platform
class Animator;
class BuildingBase;
class PointNode;
class HeadTips;

class AIComponent : public PoolObj {
public:
    static constexpr float kBaseSpeed = 2.5f;
    static constexpr float kHeadHeight = 1.05f; // the head marker, metres over the root

    // What the arrival pass (CheckIsReach) reads of every dog every frame, side by side so that
    // a crowd of dogs costs it as few cache lines as possible.
    float MoveSpeed = kBaseSpeed;
    float BuffSpeed = kBaseSpeed;
    Platform::NavAgent* _ai = nullptr; // the path agent; its graph mask is the path searcher's
    BuildingBase* TargetBuilding = nullptr;
    Platform::BehaviorTree* _behavior = nullptr;

protected:
    bool _isReach = false;

public:
    bool IsActionSuccess = false;
    bool IsReach() const { return _isReach; }
    bool _isInit = false;
    std::string Walk = "Walk";
    std::string Idle = "Idle";
    HeadTips* _tips = nullptr; // the head marker: service bar, pay text, mood bubble
    std::function<void()> _onReach;
    Animator* _anim = nullptr;
    bool _isDoing = false;
    Platform::GameObject* DoggyObj = nullptr;
    glm::vec3 ActionFinishedPos{0.0f};
    Platform::RoutineId _animEvent = 0;

    void OnCreate(const std::string& poolName) override;
    virtual void LoadBehavior() {}
    virtual void Init(PointNode* enterPos);
    // A timed service of the target building's Duration shown on the head marker's bar; pays on
    // completion when IsActionSuccess. Returns the bar's tween.
    virtual Platform::TweenHandle DoAction(std::function<void()> callback);
    // Credits the target building's Revenue through the head marker's pay display.
    virtual void ShowPay();
    virtual void ShowPay(double value);
    virtual void CheckIsReach();
    virtual void SetPos(PointNode* targetPos, PathRange range, std::function<void()> OnReach);
    virtual void PlayAnim(const std::string& clipName, std::function<void()> onComplete, bool isSuccess,
                          int loopTimes, bool needChangeSpeed);
    virtual void PlayAnim(const std::string& clipName, bool needChangeSpeed);
    virtual void PlayAnimWithSpeed(const std::string& clipName, std::function<void()> onComplete);

    // Walks to a world position (what SetPos does once the point is resolved).
    void SetPosition(const glm::vec3& target, PathRange range, std::function<void()> onReach);
    void AnimEndBack2Pos();
    float GetAnimSpeed() const;
    float GetAnimatorLength(const std::string& name) const;
    int GetAnimLoopTimes() const;
    void ShowEmoji(EmojiType emoji);
    void SetMoveSpeed(float speed);
    void SetTargetBuilding(BuildingBase* building) { TargetBuilding = building; }
    bool AnimatorEnabled() const;

    void OnDestroy() override;

protected:
    // The one-time lookups of the first creation.
    virtual void FirstCreate();

private:
    int Duration() const;
};

// Builds the world's two navigation graphs from the map's walk areas, once.
void EnsureNavGraphs();

} // namespace Quillon
