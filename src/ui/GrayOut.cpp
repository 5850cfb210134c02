/*
 * Grays a button in two independent ways: by material, over the images and texts found under it,
 * or by swapping one image's sprite while the caller's string keeps the replaced name.
 */
#include "ui/GrayOut.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillon {

void SetButtonGray(Platform::GameObject* button, bool gray, bool text, bool interactable) {
    if (!button) return;
    const std::string material = gray ? kGrayMaterial : "";
    for (Platform::Image* image : button->GetComponentsInChildren<Platform::Image>(true)) {
        if (interactable)
            if (auto* b = button->GetComponent<Platform::Button>()) b->SetInteractable(!gray);
        image->SetMaterial(material);
    }
    if (text)
        for (Platform::Text* t : button->GetComponentsInChildren<Platform::Text>(true))
            t->SetMaterial(material);
}

void SetButtonGraySprite(Platform::Image* image, bool gray, std::string& remembered) {
    if (!image) return;
    if (gray) {
        // Graying an image that is already gray must not overwrite the remembered sprite with the
        // gray one.
        if (image->sprite != kGraySprite) remembered = image->sprite;
        image->sprite = kGraySprite;
    } else {
        image->sprite = remembered.empty() || remembered == kGraySprite ? kGreenSprite : remembered;
    }
}

} // namespace Quillon
