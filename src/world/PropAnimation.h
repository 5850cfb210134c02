#pragma once
// A small keyframe-free animation of a prop's own transform, by clip name: a launcher's recoil
// ("Shoot"), a disc's flight out and back ("Frisbee"). Play() with no name plays the default
// clip. Each clip is a short procedural motion around the rest pose captured on the first play,
// so a prop always returns exactly to where it stood.
#include "platform/engine/Component.h"

#include <glm/vec3.hpp>
#include <string>

namespace Quillon {

class PropAnimation : public Platform::Component {
public:
    std::string defaultClip = "Frisbee";
    // Reach of the motion: the disc's flight length, the launcher's recoil distance.
    float reach = 2.5f;

    void Play();
    void Play(const std::string& clip);
    void Stop();
    bool isPlaying() const { return !clip_.empty(); }
    const std::string& playingClip() const { return clip_; }
    // How many clips were started; the lists of the frisbee station are checked by it.
    int playCount() const { return playCount_; }

    // The length of a clip in seconds (0 for an unknown clip, which plays nothing).
    static float ClipLength(const std::string& clip);

    void Update() override;
    // A prop switched off mid-clip goes back to its rest pose.
    void OnDisable() override { Stop(); }

private:
    void Pose(float t);

    std::string clip_;
    float elapsed_ = 0.0f;
    int playCount_ = 0;
    bool haveRest_ = false;
    glm::vec3 restPosition_{0.0f};
    glm::vec3 restEuler_{0.0f};
};

} // namespace Quillon
