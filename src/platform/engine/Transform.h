#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the derived world
// values. The hierarchy itself (parent, children) lives on GameObject.
//
// The local values are plain fields that the game writes directly, so the world values are
// cached against what they were made from: the local values, the parent and the parent's
// world revision. A read compares those (a walk up the chain with no arithmetic) and rebuilds
// only what changed; a moved parent gives its children a new revision to compare against.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillon::Platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    // Both world values at once, the parent brought up to date once for the two (an agent reads
    // and writes both every step); the same values as the single reads and writes.
    void GetPositionAndRotation(glm::vec3& world, glm::quat& worldRotation) const;
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns so that forward points at the target (ignoring when it is at our own position).
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Changes whenever the world matrix may have changed (this transform's or an ancestor's
    // local values, or its parent); never 0. Lets derived values (a marker over an object)
    // know that the object has not moved.
    std::uint64_t WorldRevision() const { return Validate(); }

private:
    // The local values the cache was made from, compared bit for bit.
    struct LocalKey {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    enum Derived : std::uint8_t { kRotation = 1, kScale = 2, kInverse = 4 };

    // Brings the cached world matrix of this transform and its ancestors up to date; returns
    // its revision.
    std::uint64_t Validate() const;
    bool KeyMatches() const;
    // The derived values of a validated transform (the ancestors are validated with it).
    const glm::quat& CachedRotation() const;
    const glm::vec3& CachedScale() const;
    const glm::mat4& CachedInverse() const;

    GameObject* owner_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable LocalKey key_{};
    mutable const Transform* keyParent_ = nullptr;
    mutable std::uint64_t keyParentRevision_ = 0;
    mutable std::uint64_t revision_ = 0; // 0: nothing cached yet
    mutable std::uint8_t derived_ = 0;   // which Derived values are cached for this revision
};

} // namespace Quillon::Platform
