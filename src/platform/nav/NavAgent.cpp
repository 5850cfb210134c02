/*
 * Walks an object along a path that is searched once per destination. SetDestination stores the
 * path as flattened corners, and Step, called from Update, spends each frame's distance on them
 * while next_ marks the corner being approached. When next_ equals the corner count the path is
 * used up; whether that means arrival depends on pathComplete_.
 */
#include "platform/nav/NavAgent.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quillon::Platform {

namespace {
glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}
} // namespace

// The old path is dropped before the search, so a failed search leaves the agent standing without
// one.
void NavAgent::SetDestination(const glm::vec3& destination) {
    destination_ = destination;
    corners_.clear();
    next_ = 0;
    velocity_ = glm::vec3(0.0f);
    hasPath_ = false;
    pathComplete_ = false;
    const glm::vec3 here = transform().position();
    auto path = NavSystem::Of(game()).FindPath(graphMask, here, destination);
    if (!path) return;
    hasPath_ = true;
    // Off the graph, the agent first walks straight onto it; the path then begins where it lands.
    corners_.push_back(Flat(here));
    for (const glm::vec3& c : path->corners)
        if (glm::length(Flat(c) - corners_.back()) > 1e-4f) corners_.push_back(Flat(c));
    // Corner 0 is the agent's own position, so walking aims at corner 1. If no other corner was
    // kept, next_ is already at the end.
    next_ = corners_.size() > 1 ? 1 : corners_.size();
    // A destination off the graph counts as reached at its snapped point.
    pathComplete_ = path->complete;
}

bool NavAgent::reachedDestination() const {
    if (!hasPath_ || !pathComplete_) return false;
    return next_ >= corners_.size();
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    float total = 0.0f;
    glm::vec3 at = Flat(transform().position());
    for (size_t i = next_; i < corners_.size(); ++i) {
        total += glm::length(corners_[i] - at);
        at = corners_[i];
    }
    return total;
}

void NavAgent::Teleport(const glm::vec3& position) {
    transform().SetPosition(position);
    ClearPath();
}

void NavAgent::ClearPath() {
    corners_.clear();
    next_ = 0;
    hasPath_ = false;
    pathComplete_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavAgent::Update() {
    Step(static_cast<float>(game().time().deltaTime));
}

void NavAgent::Step(float dt) {
    velocity_ = glm::vec3(0.0f);
    if (!canMove || !hasPath_ || next_ >= corners_.size() || dt <= 0.0f || maxSpeed <= 0.0f) return;
    Transform& t = transform();
    glm::vec3 start;
    glm::quat facing;
    t.GetPositionAndRotation(start, facing);
    glm::vec3 at = Flat(start);
    // At speed 2.5 and dt 0.02 this is 0.05 units: a corner 0.03 away uses 0.03, and 0.02 goes
    // towards the next.
    float budget = maxSpeed * dt;
    glm::vec3 heading(0.0f);
    // Spend the whole step's distance, turning corners on the way: the speed stays constant.
    while (budget > 0.0f && next_ < corners_.size()) {
        const glm::vec3 toCorner = corners_[next_] - at;
        const float length = glm::length(toCorner);
        // A corner practically underfoot gives no direction, so the previous heading is kept.
        if (length > 1e-6f) heading = toCorner / length;
        if (length <= budget) {
            at = corners_[next_];
            budget -= length;
            ++next_;
        } else {
            at += heading * budget;
            budget = 0.0f;
        }
    }
    // The height comes from the start, since corners are flat.
    const glm::vec3 moved(at.x, start.y, at.z);
    velocity_ = (moved - start) / dt;
    if (glm::length(heading) > 0.0f)
        t.SetPositionAndRotation(moved, TurnedTowards(facing, heading, dt));
    else
        t.SetPosition(moved);
}

glm::quat NavAgent::TurnedTowards(const glm::quat& current, const glm::vec3& direction, float dt) const {
    // Yaw 0 faces +Z and 90 faces +X, matching Transform::forward.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const glm::quat target = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    if (turnSpeed <= 0.0f) return target;
    // A quaternion and its negative are the same rotation, hence the absolute value; the clamp
    // below keeps rounding above 1 out of acos.
    const float cosAngle = std::fabs(glm::dot(current, target));
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, cosAngle)));
    const float maxTurn = turnSpeed * dt;
    // At 720 degrees per second and dt 0.02 the limit is 14.4, so a 90 degree turn advances by
    // 0.16 of the way.
    return angle <= maxTurn || angle < 1e-3f ? target : glm::slerp(current, target, maxTurn / angle);
}

} // namespace Quillon::Platform
