/*
 * Builds the parts that world markers are made of: the shared root canvas, an element that follows
 * a world object, and the images and texts inside it. A marker's parent is the layer, not its
 * target, so the target's active state and end do not reach it through the hierarchy. Its owner
 * therefore keeps the reference and passes it to SyncVisible and DestroyMarker.
 */
#include "world/markers/MarkerLayer.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"

namespace Quillon::Markers {

using Platform::GameObject;

GameObject* Layer(Platform::Scene& scene) {
    if (GameObject* existing = scene.FindRoot(kLayerName); existing && !existing->IsDestroyed())
        return existing;
    // The null parent makes the layer a root, which is how FindRoot meets it on the next call.
    GameObject* layer = Platform::NewUiObject(scene, kLayerName, nullptr);
    auto* canvas = layer->AddComponent<Platform::Canvas>();
    canvas->sortOrder = kLayerSortOrder;
    return layer;
}

GameObject* NewMarker(Platform::Scene& scene, const std::string& name, GameObject* target,
                      const glm::vec3& worldOffset) {
    GameObject* marker = Platform::NewUiObject(scene, name, Layer(scene));
    // The small square serves as a centre point; widgets may be far larger than it.
    Platform::RectOf(marker)->Place({0.5f, 0.5f}, {10.0f, 10.0f});
    auto* anchor = marker->AddComponent<Platform::WorldAnchor>();
    anchor->follow.Reset(target);
    anchor->worldOffset = worldOffset;
    anchor->avoidBands = true; // never under the HUD's money and button bands
    return marker;
}

GameObject* NewChild(GameObject* parent, const std::string& name, const glm::vec2& size,
                     const glm::vec2& position) {
    GameObject* child = Platform::NewUiObject(parent->scene(), name, parent);
    // The position counts from the parent's centre, so {0, -30} sits 30 units below it.
    Platform::RectOf(child)->Place({0.5f, 0.5f}, size, position);
    return child;
}

Platform::Image* AddImage(GameObject* object, const std::string& sprite, const std::string& atlas) {
    auto* image = object->AddComponent<Platform::Image>();
    image->SetSprite(atlas, sprite);
    image->raycastTarget = false; // markers let taps through to the building under them
    return image;
}

Platform::Text* AddText(GameObject* object, float fontSize, const glm::vec4& colour) {
    auto* text = object->AddComponent<Platform::Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->bold = true;
    text->wrap = false;
    text->outlineColor = {0.16f, 0.1f, 0.22f, 1.0f};
    text->outlineWidth = 3.0f;
    return text;
}

void SyncVisible(const Platform::ObjectRef<GameObject>& marker, bool visible) {
    GameObject* m = marker.Get();
    // Comparing first lets owners call this every frame without switching an unchanged marker
    // again.
    if (m && !m->IsDestroyed() && m->activeSelf() != visible) m->SetActive(visible);
}

void DestroyMarker(Platform::ObjectRef<GameObject>& marker) {
    if (GameObject* m = marker.Get(); m && !m->IsDestroyed()) m->scene().Destroy(m);
    // Cleared in every case, so a second call finds nothing to destroy.
    marker.Reset();
}

} // namespace Quillon::Markers
