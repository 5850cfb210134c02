#pragma once
// A sound emitter on a scene object: one clip at a time, looping or not, played and stopped
// through the game's audio service. A building keeps one for its ambient sounds; whoever uses
// the building sets the clip, plays it while silent and stops it when the building goes quiet.
// The sound is stopped when the object is switched off or destroyed.
#include "platform/audio/IAudioService.h"
#include "platform/engine/Component.h"

#include <string>

namespace Quillon::Platform {

class AudioSource : public Component {
public:
    // The clip Play starts; changing it does not touch a sound already playing.
    std::string clip;
    bool loop = false;

    // Starts the clip (restarting it when it already plays). An empty clip or a game without
    // an audio service plays nothing.
    void Play();
    // Sets the clip and plays it.
    void Play(const std::string& clipName);
    void Stop();
    // Whether the last started sound is still heard (a one-shot clip ends by itself).
    bool isPlaying() const;
    // The clip of the sound last started, empty before the first Play.
    const std::string& playingClip() const { return playingClip_; }

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    IAudioService* Service() const;

    SoundHandle handle_ = 0;
    std::string playingClip_;
};

} // namespace Quillon::Platform
