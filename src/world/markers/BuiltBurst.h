#pragma once
// The "Built!" burst over a building whose construction has just ended: the word pops up over
// the building on the world-marker layer, holds a moment, then rises and fades. The building
// plays it once for each construction that ends (not for the rank-ups, not for the free
// builds of the very first start).
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Quillon::Platform {
class CanvasGroup;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuiltBurst : public Platform::Component {
public:
    static constexpr double kPopSeconds = 0.35;
    static constexpr double kHoldSeconds = 1.0;
    static constexpr double kFadeSeconds = 0.6;
    static constexpr float kRise = 70.0f; // canvas units the word climbs while it fades
    static constexpr const char* kTextKey = "已建成";

    void Play();
    // The word is on screen (popping, holding or fading).
    bool Showing() const { return showing_; }
    // How many bursts this building has played in this run.
    int TimesPlayed() const { return played_; }
    Platform::Text* Word() const { return _text; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void Finish();

    Platform::ObjectRef<Platform::GameObject> _marker;
    Platform::GameObject* _word = nullptr;
    Platform::CanvasGroup* _group = nullptr;
    Platform::Text* _text = nullptr;
    bool showing_ = false;
    int played_ = 0;
};

} // namespace Quillon
