/*
 * Runs a one-shot particle effect from a pool of child sprites. Play tops up the pool, draws each
 * particle's start, velocity, delay and spin, and resets the clock; Update then advances that
 * clock and hands it to Pose. Pose works out the whole look from the elapsed time and those stored
 * draws, so nothing accumulates from frame to frame. Once the lifetime is reached the sprites are
 * hidden, not destroyed, ready for the next Play.
 */
#include "ui/hud/RewardBurst.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillon {

// A linear congruential step that relies on unsigned wrap-around. The top 24 bits are kept, which
// a float holds exactly, so the result reaches 0 but stays below 1.
float RewardBurst::NextRandom() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

// The pool only grows: lowering count later leaves the extra particles in play, and a new
// particleSize reaches only sprites made afterwards.
void RewardBurst::EnsureParticles() {
    while (static_cast<int>(particles_.size()) < count) {
        Platform::GameObject* object = Platform::NewUiObject(gameObject()->scene(), "Particle", gameObject());
        object->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.5f}, {particleSize, particleSize});
        auto* image = object->AddComponent<Platform::Image>();
        image->SetSprite("UIAtlas", sprite);
        image->type = Platform::ImageType::Simple;
        image->preserveAspect = true;
        image->raycastTarget = false;
        object->SetActive(false);
        particles_.push_back({image});
    }
}

void RewardBurst::Play() {
    EnsureParticles();
    age_ = 0.0;
    playing_ = true;
    ++plays_;
    const float n = static_cast<float>(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // Each particle gets its own slice of the circle and strays over at most 80% of it: with
        // 14 particles, a slice is about 25.7 degrees and the stray under 20.6.
        const float angle =
            (static_cast<float>(i) + NextRandom() * 0.8f) / n * 2.0f * std::numbers::pi_v<float>;
        const glm::vec2 dir{std::cos(angle), std::sin(angle)};
        if (mode == Mode::Burst) {
            p.from = glm::vec2(0.0f);
            p.velocity = dir * speed * (0.55f + 0.45f * NextRandom()) + glm::vec2(0.0f, speed * 0.35f);
            p.delay = 0.0f;
        } else {
            p.from = dir * speed * (0.7f + 0.3f * NextRandom());
            p.velocity = glm::vec2(0.0f);
            p.delay = 0.25f * NextRandom();
        }
        p.spin = (NextRandom() - 0.5f) * 720.0f;
        p.image->SetSprite("UIAtlas", sprite);
        p.image->gameObject()->SetActive(true);
        // Posed at once, so a reused sprite doesn't appear where its last run ended.
        Pose(p, 0.0f);
    }
    if (flash) flash->gameObject()->SetActive(mode == Mode::Gather);
}

void RewardBurst::Pose(Particle& p, float t) {
    auto* rect = p.image->gameObject()->GetComponent<Platform::RectTransform>();
    const float life = static_cast<float>(lifetime);
    // A delayed particle runs faster so that all finish together: with delay 0.2 and a life of 0.8
    // s it starts at 0.16 s and takes 0.64 s.
    const float local =
        std::clamp((t - p.delay * life) / std::max(0.01f, life * (1.0f - p.delay)), 0.0f, 1.0f);
    glm::vec2 pos;
    float scale = 1.0f, alpha = 1.0f;
    if (mode == Mode::Burst) {
        // Thrown out, slowed by drag, pulled down; they shrink and fade at the end.
        const float seconds = local * life;
        const float drag = (1.0f - std::exp(-3.0f * seconds)) / 3.0f;
        pos = p.from + p.velocity * drag + glm::vec2(0.0f, -900.0f * seconds * seconds);
        scale = 0.6f + 0.5f * std::min(local * 6.0f, 1.0f) - 0.4f * local;
        alpha = local < 0.7f ? 1.0f : 1.0f - (local - 0.7f) / 0.3f;
    } else {
        // Drawn in on an ease-in curve, swelling as they arrive, gone on landing.
        const float e = local * local;
        pos = p.from * (1.0f - e);
        scale = 0.7f + 0.4f * e;
        alpha = local < 0.15f ? local / 0.15f : (local > 0.92f ? (1.0f - local) / 0.08f : 1.0f);
    }
    rect->SetAnchoredPosition(pos);
    rect->SetRotationZ(p.spin * local * life);
    p.image->gameObject()->transform().localScale = {scale, scale, 1.0f};
    p.image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void RewardBurst::Update() {
    if (!playing_) return;
    age_ += game().time().unscaledDeltaTime;
    const float t = static_cast<float>(age_);
    for (Particle& p : particles_)
        Pose(p, t);
    if (flash && mode == Mode::Gather) {
        // The glow swells once the first coins arrive.
        const float k = std::clamp((t / static_cast<float>(lifetime) - 0.5f) / 0.5f, 0.0f, 1.0f);
        flash->color.a = std::sin(k * std::numbers::pi_v<float>) * 0.9f;
        flash->gameObject()->transform().localScale = glm::vec3(0.6f + 0.8f * k, 0.6f + 0.8f * k, 1.0f);
    }
    if (age_ < lifetime) return;
    playing_ = false;
    for (Particle& p : particles_)
        p.image->gameObject()->SetActive(false);
    if (flash) flash->gameObject()->SetActive(false);
}

} // namespace Quillon
