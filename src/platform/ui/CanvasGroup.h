#pragma once
// Fades and switches a whole subtree: alpha multiplies everything under it, interactable false
// makes its buttons refuse input, blocksRaycasts false lets the pointer through it.
#include "platform/engine/Component.h"

namespace Quillon::Platform {

// Final: Selectable finds groups by exact type, which is cheaper than a cast up every ancestor.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Quillon::Platform
