#pragma once
// The two layers a panel can open on: the common layer under everything (the HUD, the loading
// screen) and the pop-up layer above it. Kept apart from the panel classes so that the managers
// can ask for a panel by name and level without knowing the UI.
namespace Quillon {

enum class UILevel { Common = 0, PopUp = 2 };

} // namespace Quillon
