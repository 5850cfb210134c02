#pragma once
// The easing curves of the game's animations. The curves are tweeny's (Penner's equations);
// Evaluate maps a linear progress 0..1 to the eased progress (InBack and OutBack overshoot).
#include <optional>
#include <string_view>

namespace Quillon::Platform {

enum class Ease { Linear, OutQuad, InOutQuad, InBack, OutBack };

// The curve a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for a linear progress t (0 at the start, 1 at the end).
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace Quillon::Platform
