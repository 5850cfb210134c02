#pragma once
// A particle effect of the interface, drawn with UI sprites: a burst of coins or diamonds that
// spring out of the element's centre and fall away (the moment a reward is granted), or a
// gathering that pulls them in from a ring onto the element with a flash (the moment it lands
// on its counter). The particles are children of the element, made once and reused; they move
// in real time so that a paused game still shows them.
#include "platform/engine/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Quillon::Platform {
class Image;
}

namespace Quillon {

class RewardBurst : public Platform::Component {
public:
    enum class Mode { Burst, Gather };

    std::string sprite = "Icon_Money";
    Mode mode = Mode::Burst;
    int count = 14;
    float particleSize = 70.0f;
    float speed = 900.0f;             // canvas units per second (burst) or ring radius (gather)
    double lifetime = 0.8;            // seconds
    Platform::Image* flash = nullptr; // optional glow shown by a gathering as it lands

    void Play();
    bool IsPlaying() const { return playing_; }
    int Plays() const { return plays_; }

    void Update() override;

private:
    struct Particle {
        Platform::Image* image = nullptr;
        glm::vec2 from{0.0f}, velocity{0.0f};
        float spin = 0.0f, delay = 0.0f;
    };
    void EnsureParticles();
    float NextRandom(); // 0…1, its own sequence: the world's seeded draws stay untouched
    void Pose(Particle& p, float t);

    std::vector<Particle> particles_;
    double age_ = 0.0;
    bool playing_ = false;
    int plays_ = 0;
    uint32_t seed_ = 0x9E3779B9u;
};

} // namespace Quillon
