#pragma once
// Moves its object along the straight path to a destination at a constant speed, turning to
// face the direction of motion. The path is searched on the world's navigation graphs limited by
// the agent's graph mask; start and destination are snapped onto the allowed graph first. The
// agent works in the XZ plane and keeps the object's height. A destination that cannot be
// reached leaves the agent at the nearest point it can get to, never reporting arrival.
#include "platform/engine/Component.h"
#include "platform/nav/NavGraph.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Quillon::Platform {

class NavAgent : public Component {
public:
    float maxSpeed = 2.5f;    // units per second along the path
    float turnSpeed = 720.0f; // degrees per second towards the direction of motion; 0 turns at once
    bool canMove = true;      // false freezes the agent where it is
    int graphMask = 1;        // bit n allows graph n

    // Searches the path now; the agent starts walking on its next update.
    void SetDestination(const glm::vec3& destination);
    const glm::vec3& destination() const { return destination_; }
    // Searches again from where the agent is (after the graphs or the mask changed).
    void SearchPath() { SetDestination(destination_); }

    // The agent stands at the end of a complete path to its destination.
    bool reachedDestination() const;
    bool hasPath() const { return hasPath_; }
    // False when the destination was off every allowed graph's reach or cut off from the start.
    bool pathComplete() const { return pathComplete_; }
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }
    const std::vector<glm::vec3>& corners() const { return corners_; }

    // Puts the agent at a position at once, dropping its path.
    void Teleport(const glm::vec3& position);
    // Forgets the path; the agent stands still until the next destination.
    void ClearPath();

    // Moves by `dt` seconds; Update calls it with the frame's delta time.
    void Step(float dt);
    void Update() override;

private:
    // The world rotation one step of `dt` turns from `current` towards `direction`.
    glm::quat TurnedTowards(const glm::quat& current, const glm::vec3& direction, float dt) const;

    glm::vec3 destination_{0.0f};
    std::vector<glm::vec3> corners_;
    size_t next_ = 0;
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
    bool pathComplete_ = false;
};

} // namespace Quillon::Platform
