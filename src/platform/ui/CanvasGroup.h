#pragma once
// Fades and switches a whole subtree: alpha multiplies everything under it, interactable false
// makes its buttons refuse input, blocksRaycasts false lets the pointer through it.
#include "platform/engine/Component.h"

namespace Quillon::Platform {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Quillon::Platform
