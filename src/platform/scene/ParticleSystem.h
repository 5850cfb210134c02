#pragma once
// A small particle effect: sparkles over an upgraded building, bubbles in the pool, zzz over a
// sleeping dog. Particles are pooled child objects that show a shared little mesh through
// MeshRenderer, so the window draws them like any other model and headless runs simulate them
// at no drawing cost. They move in the system's local space, which keeps an effect attached to
// the building or dog that carries it.
#include "platform/engine/Component.h"
#include "platform/scene/MeshData.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <random>
#include <vector>

namespace Quillon::Platform {

class GameObject;
class MeshRenderer;

struct ParticleSettings {
    bool loop = true;
    float duration = 1.0f;   // seconds of emission per run
    float rate = 10.0f;      // particles per second while emitting
    int burst = 0;           // particles emitted at once when a run starts
    float lifetime = 1.0f;   // seconds a particle lives
    float emitRadius = 0.2f; // particles start inside this sphere around the origin
    glm::vec3 velocity{0.0f, 1.0f, 0.0f};
    float velocitySpread = 0.3f; // random extra speed in every direction
    glm::vec3 gravity{0.0f, 0.0f, 0.0f};
    float startSize = 0.12f;
    float endSize = 0.0f;
    glm::vec4 startColour{1.0f, 0.9f, 0.3f, 1.0f};
    // When set, each particle starts in one of these, picked at random (confetti), and fades
    // from it towards endColour; startColour is not used then.
    std::vector<glm::vec4> startColours;
    glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 48;
    std::shared_ptr<const MeshData> mesh; // a unit mesh; a small sphere when empty
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;
    bool playOnAwake = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPresentationStarts() override;

    void Play();
    // Stops emitting; with `clear` the living particles vanish at once.
    void Stop(bool clear = true);
    bool isPlaying() const { return playing_; }
    // Advances the effect by `seconds` (the frame's scaled time in Update; PSHelper adds real
    // time while the game is paused).
    void Simulate(float seconds);
    int ParticleCount() const;

private:
    struct Particle {
        GameObject* object = nullptr;
        MeshRenderer* renderer = nullptr;
        glm::vec3 position{0.0f}, velocity{0.0f};
        glm::vec4 colour{1.0f};
        float age = 0.0f;
        bool alive = false;
    };

    void Emit();
    // `shown`: the world is presented, so the particle's object is placed too.
    void Advance(Particle& p, float seconds, bool shown);
    // Puts a living particle's object where the particle is (only seen, never read by the game:
    // done only while the world is shown).
    void Show(Particle& p);
    Particle* FreeParticle();
    float Spread();

    std::vector<Particle> particles_;
    int alive_ = 0; // living particles: an idle system (most are, most of the time) costs nothing
    std::minstd_rand rng_{1};
    float runTime_ = 0.0f;
    double emitDebt_ = 0.0; // particles owed by the rate, fractions carried to the next frame
    bool playing_ = false;
};

} // namespace Quillon::Platform
