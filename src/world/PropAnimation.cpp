/*
 * Moves a prop by formula around its rest pose. Play starts a clip and sets its first pose, Update
 * turns elapsed time into a fraction for Pose, and Stop restores the rest pose. An empty clip_
 * means idle.
 */
#include "world/PropAnimation.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

float PropAnimation::ClipLength(const std::string& clip) {
    if (clip == "Shoot") return 0.35f;
    if (clip == "Frisbee") return 1.2f;
    return 0.0f;
}

void PropAnimation::Play() {
    Play(defaultClip);
}

void PropAnimation::Play(const std::string& clip) {
    if (ClipLength(clip) <= 0.0f) {
        Platform::Log::Warning("动画: 未知的片段 " + clip);
        return;
    }
    Platform::Transform& t = transform();
    // Captured once, so restarting a clip halfway does not take the displaced pose for the rest.
    if (!haveRest_) {
        restPosition_ = t.localPosition;
        restEuler_ = t.localEulerAngles();
        haveRest_ = true;
    }
    clip_ = clip;
    elapsed_ = 0.0f;
    ++playCount_;
    Pose(0.0f);
}

void PropAnimation::Stop() {
    // Also protects a prop that never played: its rest pose is still zero and must not be applied.
    if (clip_.empty()) return;
    clip_.clear();
    transform().localPosition = restPosition_;
    transform().SetLocalEulerAngles(restEuler_);
}

void PropAnimation::Update() {
    if (clip_.empty()) return;
    elapsed_ += static_cast<float>(game().time().deltaTime);
    const float length = ClipLength(clip_);
    if (elapsed_ >= length) {
        Stop();
        return;
    }
    Pose(elapsed_ / length);
}

void PropAnimation::Pose(float t) {
    Platform::Transform& tr = transform();
    if (clip_ == "Shoot") {
        // A sharp kick back and a tilt up, easing home.
        const float kick = std::sin(std::min(t * 4.0f, 1.0f) * 3.14159f * 0.5f) * (1.0f - t);
        // At t = 0.25 the kick is 0.75: with reach 1, 0.1125 back and 15 degrees of tilt.
        tr.localPosition = restPosition_ + glm::vec3(0.0f, 0.0f, -0.15f * reach * kick);
        tr.SetLocalEulerAngles(restEuler_ + glm::vec3(-20.0f * kick, 0.0f, 0.0f));
        return;
    }
    // Frisbee: out along +z on a high arc and back, spinning all the way.
    const float out = std::sin(t * 3.14159f);
    // Halfway, out is about 1: the disc is 1.2 up, a full reach away and turned once.
    tr.localPosition = restPosition_ + glm::vec3(0.0f, 1.2f * out, reach * out);
    tr.SetLocalEulerAngles(restEuler_ + glm::vec3(0.0f, 720.0f * t, 0.0f));
}

} // namespace Quillon
