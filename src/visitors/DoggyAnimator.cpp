#include "visitors/DoggyAnimator.h"

#include "platform/engine/Game.h"
#include "platform/engine/SameBits.h"
#include "visitors/DoggyModel.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <map>

namespace Quillon {

namespace {

constexpr float kTau = glm::two_pi<float>();
using S = DoggyAnimator::State;

} // namespace

// The pose being assembled for one frame: offsets and Euler angles (degrees) per part.
struct DoggyAnimator::Pose {
    glm::vec3 model{0.0f};      // the model child's local position
    glm::vec3 modelEuler{0.0f}; // and rotation
    std::array<glm::vec3, 7> offset{};
    std::array<glm::vec3, 7> euler{};
    float bodyScaleY = 1.0f;
    // False while nothing shows the world: only the model child is wanted then, and the parts'
    // swings (most of a pose's sines) are left out. The model child's values never depend on them.
    bool parts = true;

    void Gait(float cycle, float amplitude) {
        if (!parts) return;
        const float swing = amplitude * std::sin(cycle * kTau);
        euler[3].x = swing; // front left with back right
        euler[6].x = swing;
        euler[4].x = -swing; // front right with back left
        euler[5].x = -swing;
        offset[0].y = 0.015f * std::fabs(std::sin(cycle * kTau));
        offset[1].y = offset[0].y;
    }
    void Wag(float t, float rate, float amplitude) {
        if (parts) euler[2].y = amplitude * std::sin(t * rate * kTau);
    }
    void Tuck(float amount) { // legs folded under the body in the air
        if (!parts) return;
        euler[3].x = euler[4].x = -60.0f * amount;
        euler[5].x = euler[6].x = 60.0f * amount;
    }
};

namespace {
using Pose = DoggyAnimator::Pose;

float Hump(float f) {
    return std::sin(std::clamp(f, 0.0f, 1.0f) * glm::pi<float>());
}

void PosePark(DoggyAnimator::State state, const AnimClip& clip, float t, float f, Pose& p) {
    p.model.z = clip.advance * f;
    if (state == S::Pole) { // weave left and right between the poles
        const float weave = std::sin(f * 3.0f * kTau);
        p.model.x = 0.35f * weave;
        p.modelEuler.y = 35.0f * std::cos(f * 3.0f * kTau);
        p.Gait(t / 0.35f, 30.0f);
    } else if (state == S::Handle) { // three hurdles, legs tucked over each
        const float hop = std::fmod(f * 3.0f, 1.0f);
        const bool airborne = hop > 0.35f && hop < 0.85f;
        const float jump = airborne ? Hump((hop - 0.35f) / 0.5f) : 0.0f;
        p.model.y = 0.55f * jump;
        p.modelEuler.x = airborne ? -20.0f * std::cos((hop - 0.35f) / 0.5f * glm::pi<float>()) : 0.0f;
        if (airborne)
            p.Tuck(jump);
        else
            p.Gait(t / 0.3f, 32.0f);
    } else if (state == S::A) { // up the ramp and down the far side
        const float up = f < 0.5f ? f / 0.5f : (1.0f - f) / 0.5f;
        p.model.y = 1.1f * up;
        p.modelEuler.x = f < 0.45f ? -28.0f : f > 0.55f ? 28.0f : 0.0f;
        p.Gait(t / 0.45f, 25.0f);
    } else if (state == S::Bridge) { // a careful walk along the raised plank
        const float ramp = std::min({f / 0.15f, (1.0f - f) / 0.15f, 1.0f});
        p.model.y = 0.45f * ramp;
        p.modelEuler.x = f < 0.15f ? -18.0f : f > 0.85f ? 18.0f : 0.0f;
        p.modelEuler.z = 4.0f * std::sin(t * 2.0f * kTau);
        p.Gait(t / 0.6f, 18.0f);
    } else if (state == S::Swimblock || state == S::Swim) { // low in the water, paddling
        const float dive = std::min({f / 0.1f, (1.0f - f) / 0.1f, 1.0f});
        p.model.y = -0.28f * dive;
        p.euler[1].x = -15.0f * dive; // head up out of the water
        p.Gait(t / 0.25f, 40.0f * dive);
        if (state == S::Swimblock) p.model.x = 0.15f * std::sin(f * 2.0f * kTau);
    } else if (state == S::Tube) { // crouched through the tunnel
        const float crouch = std::min({f / 0.15f, (1.0f - f) / 0.15f, 1.0f});
        p.bodyScaleY = 1.0f - 0.3f * crouch;
        p.offset[1].y = -0.12f * crouch;
        p.euler[1].x = 20.0f * crouch;
        p.Gait(t / 0.3f, 22.0f);
    } else { // the frisbee leaps, higher with the launcher's level
        const float height = state == S::Frisbee3 ? 1.6f : state == S::Frisbee2 ? 1.2f : 0.8f;
        const float run = 0.35f;
        if (f < run) {
            p.Gait(t / 0.28f, 34.0f);
        } else {
            const float air = (f - run) / (1.0f - run);
            p.model.y = height * Hump(air);
            p.modelEuler.x = -30.0f * std::cos(air * glm::pi<float>());
            p.euler[1].x = -25.0f; // eyes on the disc
            p.Tuck(Hump(air));
        }
    }
}

} // namespace

void DoggyAnimator::Awake() {
    if (!clips) clips = LoadAnimClips("Doggy");
    rig_ = gameObject()->FindChild("Rig");
}

void DoggyAnimator::OnPlay(const std::string& name) {
    static const std::map<std::string, State, std::less<>> kStates = {{"Walk", State::Walk},
                                                                      {"Idle", State::Idle},
                                                                      {"Sleep", State::Sleep},
                                                                      {"Eat", State::Eat},
                                                                      {"SuccessPos", State::SuccessPos},
                                                                      {"Pole", State::Pole},
                                                                      {"Handle", State::Handle},
                                                                      {"A", State::A},
                                                                      {"Bridge", State::Bridge},
                                                                      {"Swimblock", State::Swimblock},
                                                                      {"Swim", State::Swim},
                                                                      {"Tube", State::Tube},
                                                                      {"Frisbee1_Doggy", State::Frisbee1},
                                                                      {"Frisbee2_Doggy", State::Frisbee2},
                                                                      {"Frisbee3_Doggy", State::Frisbee3}};
    auto it = kStates.find(name);
    state_ = it == kStates.end() ? State::Other : it->second;
}

DoggyAnimator::Pose DoggyAnimator::PoseAt(const AnimClip* clip, float t, bool parts) const {
    const State state = state_;
    Pose p;
    p.parts = parts;
    const float f = clip && clip->length > 0.0f ? std::clamp(t / clip->length, 0.0f, 1.0f) : 0.0f;
    if (state == S::Walk) {
        p.Gait(t / (clip && clip->length > 0 ? clip->length : 0.8f), 28.0f);
        p.Wag(t, 2.0f, 15.0f);
    } else if (state == S::Idle) {
        p.Wag(t, 1.5f, 25.0f);
        if (parts) p.euler[1].y = 12.0f * std::sin(t * 0.4f * kTau);
    } else if (state == S::Sleep) { // lying on its side, breathing
        p.modelEuler.z = 80.0f;
        p.model.y = 0.12f;
        p.model.x = -0.2f;
        if (parts) p.bodyScaleY = 1.0f + 0.04f * std::sin(t * 0.5f * kTau);
        p.euler[1].x = 10.0f;
        p.euler[2].x = 50.0f;
    } else if (state == S::Eat) { // head down in the bowl, nibbling
        if (parts) p.euler[1].x = 42.0f + 6.0f * std::sin(t * 3.0f * kTau);
        p.offset[1] = {0, -0.06f, 0.03f};
        p.Wag(t, 2.5f, 20.0f);
    } else if (state == S::SuccessPos) { // two happy bounces
        p.model.y = 0.22f * std::fabs(std::sin(f * 2.0f * glm::pi<float>()));
        p.euler[1].x = -15.0f;
        p.Wag(t, 4.0f, 35.0f);
        if (parts) p.euler[3].x = p.euler[4].x = -35.0f * std::fabs(std::sin(f * 2.0f * glm::pi<float>()));
    } else if (clip && clip->advance != 0.0f) {
        PosePark(state, *clip, t, f, p);
    }
    return p;
}

// The model child's place is the game's business (a park run carries it forward and the dog
// follows it at the end), so it is posed always; the parts only while the world is shown.
void DoggyAnimator::ApplyPose(const std::string&, const AnimClip* clip, float t) {
    const bool shown = game().presented();
    const Pose p = PoseAt(clip, t, shown);
    transform().localPosition = p.model;
    TurnModel(p.modelEuler);
    if (shown) PoseParts(p);
}

// Turning Euler angles into a rotation costs six sines, and most states hold the model's turn
// still (a walk keeps it at zero): the same angles onto the rotation they last gave are skipped.
void DoggyAnimator::TurnModel(const glm::vec3& euler) {
    Platform::Transform& model = transform();
    if (turned_ && Platform::SameBits(euler, turnEuler_) &&
        Platform::SameBits(model.localRotation, turnRotation_))
        return;
    model.SetLocalEulerAngles(euler);
    turnEuler_ = euler;
    turnRotation_ = model.localRotation;
    turned_ = true;
}

void DoggyAnimator::OnPresentationStarts() {
    if (!CurrentState().empty()) PoseParts(PoseAt(CurrentClip(), PoseSeconds(), true));
}

void DoggyAnimator::PoseParts(const Pose& p) {
    Platform::GameObject* coat = rig_;
    if (!coat) return;
    for (size_t i = 0; i < DoggyModel::kParts.size() && i < coat->children().size(); ++i) {
        Platform::Transform& part = coat->children()[i]->transform();
        part.localPosition = DoggyModel::PartPivot(i) + p.offset[i];
        part.SetLocalEulerAngles(p.euler[i]);
        part.localScale = i == 0 ? glm::vec3(1.0f, p.bodyScaleY, 1.0f) : glm::vec3(1.0f);
    }
}

} // namespace Quillon
