/*
 * Gives a graphic the RectTransform it needs, works out the tint its Selectable puts on it and
 * keeps an image's fill amount within 0 to 1.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Quillon::Platform {

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

glm::vec4 Graphic::tint() const {
    // A Selectable that has since taken another target graphic no longer tints this one.
    const Selectable* source = tintSource_.Get();
    return source && source->targetGraphic == this ? source->Tint() : glm::vec4(1.0f);
}

void Graphic::SetTintSource(Selectable* source) {
    if (tintSource_.Get() != source) tintSource_.Reset(source);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Quillon::Platform
