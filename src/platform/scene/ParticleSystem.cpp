/*
 * Emits and moves small mesh objects kept in a pool under the system's own object. Update runs
 * Simulate, which first ages the living particles through Advance and then emits new ones at the
 * set rate. Emit takes a slot from FreeParticle, and Advance frees it again at the end of its
 * lifetime. Show copies a particle's state to its object, and is skipped while the game is not
 * presented. alive_ must match the alive flags, since Update rests on it; Play wakes the system
 * again.
 */
#include "platform/scene/ParticleSystem.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/MeshBuilder.h"
#include "platform/scene/MeshRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

namespace {
std::shared_ptr<const MeshData> DefaultParticleMesh() {
    // Built on first use and shared by the systems without a mesh of their own. Its diameter is 1,
    // so a particle's size setting is its width.
    static const std::shared_ptr<const MeshData> mesh = [] {
        MeshBuilder builder;
        builder.Sphere(0.5f, 3, 6, glm::vec4(1.0f));
        return std::make_shared<const MeshData>(builder.Build());
    }();
    return mesh;
}
} // namespace

void ParticleSystem::Awake() {
    // Cosmetic draws use their own generator, seeded once from the world's, so that effects
    // never shift the game's own random sequence.
    rng_.seed(static_cast<unsigned>(game().random().Range(1, 1 << 30)));
    // Comes after the seeding, because the burst in Play already draws from rng_.
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(game().time().deltaTime));
    // Nothing to emit and nothing alive: no frame needs this system until it plays again.
    if (!playing_ && alive_ == 0) RestUpdate();
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Play() {
    WakeUpdate();
    playing_ = true;
    runTime_ = 0.0f;
    emitDebt_ = 0.0;
    for (int i = 0; i < settings.burst; ++i)
        Emit();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    // Without clear, living particles go on ageing in Simulate until their lifetime ends.
    if (!clear) return;
    for (Particle& p : particles_) {
        p.alive = false;
        if (p.object) p.object->SetActive(false);
    }
    alive_ = 0;
}

int ParticleSystem::ParticleCount() const {
    return alive_;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (alive_ > 0) {
        const bool shown = game().presented();
        for (Particle& p : particles_)
            if (p.alive) Advance(p, seconds, shown);
    }
    if (!playing_) return;
    runTime_ += seconds;
    if (!settings.loop && runTime_ > settings.duration) {
        playing_ = false; // living particles fade out on their own
        return;
    }
    // Whole particles are counted out of the debt, and no frame emits more than the pool holds:
    // a huge frame (a runaway time scale) costs one pool's worth, not a loop that never ends.
    emitDebt_ += static_cast<double>(settings.rate) * static_cast<double>(seconds);
    if (!std::isfinite(emitDebt_)) emitDebt_ = 0.0; // a broken rate owes nothing
    if (emitDebt_ < 1.0) return;
    const double whole = std::floor(emitDebt_);
    // At rate 30, a 0.05 s frame owes 1.5: one is emitted and 0.5 carries over. Above the pool
    // size the rest is dropped, not carried.
    emitDebt_ = whole > static_cast<double>(settings.maxParticles) ? 0.0 : emitDebt_ - whole;
    const int count =
        static_cast<int>(std::min(whole, static_cast<double>(std::max(settings.maxParticles, 0))));
    for (int i = 0; i < count; ++i)
        Emit();
}

float ParticleSystem::Spread() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_);
}

ParticleSystem::Particle* ParticleSystem::FreeParticle() {
    for (Particle& p : particles_)
        if (!p.alive) return &p;
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return nullptr;
    Particle& p = particles_.emplace_back();
    p.object = game().scene().CreateGameObject("Particle", gameObject());
    p.renderer = p.object->AddComponent<MeshRenderer>();
    // The mesh is chosen when the slot is made; a later change of settings.mesh does not reach
    // reused slots.
    p.renderer->SetMesh(settings.mesh ? settings.mesh : DefaultParticleMesh());
    return &p;
}

void ParticleSystem::Emit() {
    Particle* p = FreeParticle();
    if (!p) return;
    // Each axis is drawn on its own, so the start points fill a box, not a ball.
    const glm::vec3 offset(Spread(), Spread(), Spread());
    p->position = offset * settings.emitRadius;
    p->velocity = settings.velocity + glm::vec3(Spread(), Spread(), Spread()) * settings.velocitySpread;
    p->colour = settings.startColour;
    if (!settings.startColours.empty()) {
        // The distribution includes both ends, hence the minus one.
        const auto last = static_cast<int>(settings.startColours.size()) - 1;
        p->colour =
            settings.startColours[static_cast<size_t>(std::uniform_int_distribution<int>(0, last)(rng_))];
    }
    p->age = 0.0f;
    p->alive = true;
    ++alive_;
    p->object->SetActive(true);
    // Places the new particle at once instead of leaving it where the slot's last one ended. It
    // must be marked and counted first, as a zero lifetime retires it right here.
    Advance(*p, 0.0f, game().presented());
}

void ParticleSystem::Advance(Particle& p, float seconds, bool shown) {
    p.age += seconds;
    if (p.age >= settings.lifetime) {
        p.alive = false;
        --alive_;
        p.object->SetActive(false);
        return;
    }
    // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1 and a
    // move of -0.1.
    p.velocity += settings.gravity * seconds;
    p.position += p.velocity * seconds;
    if (shown) Show(p);
}

void ParticleSystem::OnPresentationStarts() {
    // Advance left these objects' transforms and tints untouched while nothing was shown, so they
    // are caught up here.
    for (Particle& p : particles_)
        if (p.alive) Show(p);
}

void ParticleSystem::Show(Particle& p) {
    const float t = settings.lifetime > 0.0f ? p.age / settings.lifetime : 1.0f;
    Transform& transform = p.object->transform();
    transform.localPosition = p.position;
    transform.localScale = glm::vec3(glm::mix(settings.startSize, settings.endSize, t));
    p.renderer->tint = glm::mix(p.colour, settings.endColour, t);
}

} // namespace Quillon::Platform
