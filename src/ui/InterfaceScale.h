#pragma once
// The player's interface scale (small, normal, large): stored under "InterfaceScale" and applied
// to every canvas of the game at once, so texts and buttons grow or shrink together.
namespace Quillon {

enum class InterfaceScaleChoice { Small = 0, Normal = 1, Large = 2 };

namespace InterfaceScale {

inline constexpr const char* kStoredKey = "InterfaceScale";

// The stored choice; Normal when none is stored or the stored value names no choice (logged).
InterfaceScaleChoice Stored();
// Canvas units are multiplied by this on the screen.
float Factor(InterfaceScaleChoice choice);
// Stores the choice and applies it to the running game.
void Choose(InterfaceScaleChoice choice);
// Applies the stored choice (at start-up).
void ApplyStored();

} // namespace InterfaceScale
} // namespace Quillon
