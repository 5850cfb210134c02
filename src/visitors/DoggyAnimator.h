#pragma once
// The dog's animator: the states of its clips drawn procedurally on the shown coat's parts and
// on the model child (which the park runs carry forward, away from the root, until the dog's
// AnimEndBack2Pos brings the root after it). Walk swings the legs, Sleep lies the dog down, Eat
// lowers the head, Pole weaves, Handle jumps the hurdles, A climbs and descends, Bridge walks
// high and narrow, Swim and Swimblock paddle low in the water, Tube crouches through, the
// frisbee states leap, SuccessPos bounces with a wagging tail.
#include "visitors/Animator.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class DoggyAnimator : public Animator {
public:
    void Awake() override;
    void OnPresentationStarts() override;

    enum class State {
        Other,
        Walk,
        Idle,
        Sleep,
        Eat,
        SuccessPos,
        Pole,
        Handle,
        A,
        Bridge,
        Swimblock,
        Swim,
        Tube,
        Frisbee1,
        Frisbee2,
        Frisbee3
    };
    // One frame's pose: the model child's place and turn, each part's offset and turn.
    struct Pose;

protected:
    void OnPlay(const std::string& name) override;
    void ApplyPose(const std::string& name, const AnimClip* clip,
                   float t) override; // t: seconds into the clip

private:
    // With `parts` false only the model child's place and turn are worked out.
    Pose PoseAt(const AnimClip* clip, float t, bool parts) const;
    // The coat's parts: only drawn, never read by the game, so they are posed only while
    // something shows the world.
    void PoseParts(const Pose& pose);
    void TurnModel(const glm::vec3& euler);

    Platform::GameObject* rig_ = nullptr;
    State state_ = State::Other;
    // The model child's turn as last set, from which angles.
    bool turned_ = false;
    glm::vec3 turnEuler_{0.0f};
    glm::quat turnRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quillon
