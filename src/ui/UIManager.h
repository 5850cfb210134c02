#pragma once
// The game's door to its panels: all game code opens, closes, hides, shows and finds panels
// through it, and it keeps the open pop-ups that the tutorial waits on.
#include "core/ManagerSingleton.h"

namespace Quillon {

enum class UILevel { Common = 0, PopUp = 2 };

class UIManager : public ManagerSingleton<UIManager> {
public:
    static constexpr const char* kSingletonName = "UIManager";
};

} // namespace Quillon
