/*
 * Turns a curve and a linear progress into eased progress by way of tweeny, and converts curves to
 * and from their names through one table.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <tweeny/easing.h>

namespace Quillon::Platform {
namespace {

// Indexed by the value of Ease, so the order must match the enum: InBack is 3 in both.
constexpr std::array<std::string_view, 5> kNames = {"Linear", "OutQuad", "InOutQuad", "InBack", "OutBack"};

} // namespace

float Evaluate(Ease ease, float t) {
    // tweeny's functors interpolate between two values; asking for 0..1 gives the curve itself.
    switch (ease) {
    case Ease::Linear:
        return tweeny::easing::linear.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
        return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return tweeny::easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack:
        return tweeny::easing::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
        return tweeny::easing::backOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enum, which then plays linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

// The match is exact, case included; an unknown name gives nullopt rather than a default.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace Quillon::Platform
