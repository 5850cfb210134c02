#pragma once
// A procedural animator: plays named states whose clips (length, forward travel, loop, events)
// come from content, at a speed, and poses its object's model every frame. The states of a
// model are drawn by a subclass (the dog's in DoggyAnimator); this base keeps the clock.
// A disabled animator neither advances nor plays.
#include "platform/engine/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

struct AnimClip {
    float length = 1.0f;  // seconds of one run at speed 1
    float advance = 0.0f; // forward travel of the model over one run (local +Z)
    bool loop = false;
    std::vector<std::pair<float, std::string>> events; // (fraction of the run, event name)
};

using AnimClipTable = std::map<std::string, AnimClip, std::less<>>;

// The clip table of a model, "Animations/<name>.json" under the content folder; read once per
// world and shared. An unreadable table logs an error and gives an empty one.
std::shared_ptr<const AnimClipTable> LoadAnimClips(const std::string& modelName);

class Animator : public Platform::Component {
public:
    float speed = 1.0f;
    std::shared_ptr<const AnimClipTable> clips;
    // Animation events of the clips ("ShadowOFF", …), as the clip passes them.
    std::function<void(const std::string&)> onEvent;

    // Starts a state from its beginning.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return state_; }
    // Seconds since the state started, at the animator's speed.
    float StateTime() const { return time_; }
    // Length of the named clip, 0 when the table has none.
    float GetClipLength(const std::string& name) const;
    const AnimClip* Clip(const std::string& name) const;

    void Update() override;
    // Moves the clock by dt seconds of game time and poses the model.
    void Advance(float dt);

protected:
    // Called when a state starts, before its first pose (subclasses cache what they need).
    virtual void OnPlay(const std::string& /*state*/) {}
    // Poses the model for `state` at `seconds` into it (clip = its clip, or nullptr).
    virtual void ApplyPose(const std::string& state, const AnimClip* clip, float seconds) = 0;
    // Where the current state's clip is: seconds into one run of it.
    float PoseSeconds() const;
    const AnimClip* CurrentClip() const { return clip_; }

private:
    std::string state_;
    const AnimClip* clip_ = nullptr;
    float time_ = 0.0f;
};

} // namespace Quillon
