#pragma once
// How the tween library blends each kind of value: float, double, glm vectors (positions,
// scales, colours, Euler angles) and quaternions (rotations along the shortest arc).
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillon::Platform {

template <class T> struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    // The start of loop `loop` of an incremental tween: every loop adds the whole change again.
    static T Shift(const T& value, const T& from, const T& to, double loop) {
        return value + (to - from) * static_cast<float>(loop);
    }
    static double Distance(const T& from, const T& to) { return glm::length(to - from); }
};

template <> struct TweenValue<float> {
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static float Shift(float value, float from, float to, double loop) {
        return value + static_cast<float>((to - from) * loop);
    }
    static double Distance(float from, float to) { return std::abs(to - from); }
};

template <> struct TweenValue<double> {
    static double Lerp(double from, double to, float t) { return from + (to - from) * t; }
    static double Shift(double value, double from, double to, double loop) {
        return value + (to - from) * loop;
    }
    static double Distance(double from, double to) { return std::abs(to - from); }
};

template <> struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
        // Shortest arc; slerp also extrapolates for the overshooting Back curves.
        glm::quat end = glm::dot(from, to) < 0.0f ? -to : to;
        return glm::normalize(glm::slerp(from, end, t));
    }
    static glm::quat Shift(const glm::quat& value, const glm::quat& from, const glm::quat& to, double loop) {
        const glm::quat step = to * glm::inverse(from);
        const float angle = glm::angle(step) * static_cast<float>(loop);
        return glm::normalize(glm::angleAxis(angle, glm::axis(step)) * value);
    }
    // Degrees of turn.
    static double Distance(const glm::quat& from, const glm::quat& to) {
        const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(from), glm::normalize(to))));
        return glm::degrees(2.0 * std::acos(static_cast<double>(d)));
    }
};

} // namespace Quillon::Platform
