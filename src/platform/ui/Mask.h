#pragma once
// Clips what is drawn under it, and the pointer hits under it, to its own rectangle (scroll
// views, progress bars that reveal a picture). Rotation is ignored for clipping.
#include "platform/engine/Component.h"

namespace Quillon::Platform {

class Mask : public Component {
public:
    // Also draw the element's own image (false: it only clips).
    bool showMaskGraphic = true;
};

} // namespace Quillon::Platform
