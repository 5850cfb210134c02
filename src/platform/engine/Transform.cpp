/*
 * Derives world-space values from local fields that other code may write directly at any time.
 * World reads first validate: the walk climbs to the root, compares each cached key with the
 * current fields and rebuilds stale matrices on the way down. Rotation, scale and inverse are then
 * filled on demand for that revision. World setters convert into the parent's space and store
 * local fields only, so the next read notices the change. Const reads write mutable caches without
 * a lock, so a hierarchy belongs to one thread at a time.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SameBits.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <atomic>

namespace Quillon::Platform {

namespace {
// Revisions are unique across all transforms, so a parent destroyed and replaced by a new one
// at the same address can never pass for the old one.
std::uint64_t NextRevision() {
    // Adding one makes the first revision 1, which keeps 0 free for "nothing cached". Relaxed
    // order is enough because only uniqueness matters.
    static std::atomic<std::uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// The angles are recomputed from the quaternion, so they may differ from the ones last set while
// describing the same rotation.
glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

// Applied to a point, the scale acts first, then the rotation, then the translation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

bool Transform::KeyMatches() const {
    return SameBits(key_.position, localPosition) && SameBits(key_.rotation, localRotation) &&
           SameBits(key_.scale, localScale);
}

std::uint64_t Transform::Validate() const {
    const Transform* p = parent();
    // The parent is validated before the comparison, because both its revision and its world_ must
    // be current below. A root uses 0, which no validated parent can have.
    const std::uint64_t parentRevision = p ? p->Validate() : 0;
    if (revision_ != 0 && p == keyParent_ && parentRevision == keyParentRevision_ && KeyMatches())
        return revision_;
    world_ = p ? p->world_ * LocalMatrix() : LocalMatrix();
    key_ = {localPosition, localRotation, localScale};
    keyParent_ = p;
    keyParentRevision_ = parentRevision;
    // One reset drops rotation, scale and inverse together, since all three belong to the old
    // revision.
    derived_ = 0;
    revision_ = NextRevision();
    return revision_;
}

// Needs a preceding Validate, which alone clears the derived bits; without it a stale value would
// be returned.
const glm::quat& Transform::CachedRotation() const {
    if (!(derived_ & kRotation)) {
        const Transform* p = parent();
        worldRotation_ = p ? p->CachedRotation() * localRotation : localRotation;
        derived_ |= kRotation;
    }
    return worldRotation_;
}

// Multiplies scales per axis and ignores rotations, so a turned child under an unevenly scaled
// parent gets only an approximation.
const glm::vec3& Transform::CachedScale() const {
    if (!(derived_ & kScale)) {
        const Transform* p = parent();
        worldScale_ = p ? p->CachedScale() * localScale : localScale;
        derived_ |= kScale;
    }
    return worldScale_;
}

const glm::mat4& Transform::CachedInverse() const {
    if (!(derived_ & kInverse)) {
        inverseWorld_ = glm::inverse(world_);
        derived_ |= kInverse;
    }
    return inverseWorld_;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    Validate();
    return world_;
}

// Only the parent is validated: an object's own rotation and scale do not affect where its origin
// lies.
glm::vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition;
    p->Validate();
    return glm::vec3(p->world_ * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    p->Validate();
    localPosition = glm::vec3(p->CachedInverse() * glm::vec4(world, 1.0f));
}

// The same product as the cached one, taken from the parent's cached rotation: a transform that
// moves every frame (a walking dog turning) does not rebuild its own world matrix to be read.
glm::quat Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return localRotation;
    p->Validate();
    return p->CachedRotation() * localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    if (!p) {
        localRotation = world;
        return;
    }
    p->Validate();
    // World is parent times local, so the parent's inverse goes on the left. With a parent yaw of
    // 90 degrees, a wanted 120 stores 30.
    localRotation = glm::inverse(p->CachedRotation()) * world;
}

void Transform::GetPositionAndRotation(glm::vec3& world, glm::quat& worldRotation) const {
    const Transform* p = parent();
    if (!p) {
        world = localPosition;
        worldRotation = localRotation;
        return;
    }
    p->Validate();
    world = glm::vec3(p->world_ * glm::vec4(localPosition, 1.0f));
    worldRotation = p->CachedRotation() * localRotation;
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        localRotation = worldRotation;
        return;
    }
    p->Validate();
    localPosition = glm::vec3(p->CachedInverse() * glm::vec4(world, 1.0f));
    localRotation = glm::inverse(p->CachedRotation()) * worldRotation;
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::lossyScale() const {
    Validate();
    return CachedScale();
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction to normalise, so the rotation
    // stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of the up axis the cross product degenerates, so +Z stands in, as
    // when looking straight up with the default up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    // The left-handed variant maps +Z onto dir, which agrees with forward().
    SetRotation(glm::quatLookAtLH(dir, up));
}

} // namespace Quillon::Platform
