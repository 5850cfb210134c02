#pragma once
// The colours of the interface, in one place: the panels, the HUD and the small dialogs all
// take theirs from here, so that one change retunes them everywhere.
#include <glm/vec4.hpp>

namespace Quillon::Palette {

inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Ink{0.24f, 0.19f, 0.16f, 1.0f};     // text on the cream panel sheets
inline constexpr glm::vec4 InkSoft{0.45f, 0.39f, 0.34f, 1.0f}; // secondary text on the sheets
inline constexpr glm::vec4 Outline{0.18f, 0.13f, 0.24f, 1.0f}; // outlines of the HUD's labels
inline constexpr glm::vec4 Cream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr glm::vec4 Gold{1.0f, 0.84f, 0.28f, 1.0f};
inline constexpr glm::vec4 Green{0.30f, 0.62f, 0.25f, 1.0f};
inline constexpr glm::vec4 AlertInk{0.78f, 0.16f, 0.13f, 1.0f};     // a figure the vault cuts short
inline constexpr glm::vec4 Shade{0.10f, 0.07f, 0.16f, 0.55f};       // pills behind the HUD's counters
inline constexpr glm::vec4 Dim{0.0f, 0.0f, 0.0f, 0.55f};            // the backdrop behind dialogs
inline constexpr glm::vec4 CaptionOutline{0.0f, 0.0f, 0.0f, 0.35f}; // captions on coloured buttons

} // namespace Quillon::Palette
