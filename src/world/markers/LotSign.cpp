/*
 * Draws a building's name on a plate that follows this object from the world-marker layer.
 * LateUpdate searches for a building with a record, builds the plate once it finds one, and from
 * then on copies the object's active state to the marker. The marker hangs under the layer, not
 * under this object, so disabling and destroying must be passed on to it.
 */
#include "world/markers/LotSign.h"

#include "core/LocalizationText.h"
#include "data/BuildingData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/WorldAnchor.h"
#include "world/BuildingBase.h"
#include "world/markers/MarkerLayer.h"

namespace Quillon {

namespace {
constexpr glm::vec2 kPlateSize{380.0f, 72.0f};
constexpr glm::vec4 kPlateColour{1.0f, 0.97f, 0.88f, 0.96f};
constexpr glm::vec4 kInk{0.24f, 0.19f, 0.16f, 1.0f};
constexpr float kFontSize = 36.0f;
// Added to half the plate's width: 380 / 2 + 16 gives the anchor a half width of 206.
constexpr float kSideMargin = 16.0f;
} // namespace

void LotSign::Build(const BuildingData& record) {
    Platform::GameObject* marker = Markers::NewMarker(gameObject()->scene(), "LotSign", gameObject());
    _marker.Reset(marker);
    // A lot at the screen's side shows no name rather than half of one.
    if (auto* anchor = marker->GetComponent<Platform::WorldAnchor>())
        anchor->keepInsideHalfWidth = kPlateSize.x * 0.5f + kSideMargin;
    Platform::GameObject* plate = Markers::NewChild(marker, "Plate", kPlateSize);
    Platform::Image* back = Markers::AddImage(plate, "RoundRect_White");
    back->color = kPlateColour;
    Platform::GameObject* label = Markers::NewChild(plate, "Name", kPlateSize - glm::vec2(24.0f, 6.0f));
    _name = label->AddComponent<LocalizationText>();
    _name->fontSize = kFontSize;
    _name->color = kInk;
    _name->bold = true;
    _name->wrap = false;
    _name->ChangeKey(record.Name);
}

bool LotSign::Shown() const {
    const Platform::GameObject* marker = _marker.Get();
    return marker && marker->activeSelf();
}

void LotSign::LateUpdate() {
    if (!_marker.Get()) {
        const BuildingBase* building = gameObject()->GetComponentInParent<BuildingBase>();
        // With no record yet the marker stays unset, so the next frame tries again.
        if (!building || !building->Data) return;
        Build(*building->Data);
    }
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
}

void LotSign::OnDisable() {
    Markers::SyncVisible(_marker, false);
}

void LotSign::OnDestroy() {
    Markers::DestroyMarker(_marker);
}

} // namespace Quillon
