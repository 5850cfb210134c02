#pragma once
// The construction countdown over a building: the remaining time, a bar that fills as the
// construction advances, and a diamond button that finishes it at once for one diamond per
// started minute. The timing is BuildCountdown's (the wall clock, checked every physics step);
// this class draws it on the world-marker layer over the countdown's own object.
#include "platform/engine/Object.h"
#include "world/BuildCountdown.h"

namespace Quillon::Platform {
class Image;
class Text;
class Button;
} // namespace Quillon::Platform

namespace Quillon {

class UICdItem : public BuildCountdown {
public:
    static constexpr const char* kNoDiamondsKey = "钻石不足";

    Platform::GameObject* _canvas = nullptr; // the marker element on the screen layer
    Platform::Image* _imgProgress = nullptr;
    Platform::Text* _txtTimes = nullptr;

    // The diamonds that finish the construction now.
    int FinishCost() const;
    // The diamond button: finishes for FinishCost() diamonds, or tips that they are lacking.
    void FinishNow();

    Platform::Button* FinishButton() const { return _btnFinish; }
    Platform::Text* CostText() const { return _txtCost; }
    bool Shown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnShown() override;
    void OnProgress() override;
    void OnHidden() override;

private:
    void Build();
    void Redraw();

    Platform::ObjectRef<Platform::GameObject> _marker;
    Platform::Button* _btnFinish = nullptr;
    Platform::Image* _imgFinish = nullptr;
    Platform::Text* _txtCost = nullptr;
};

} // namespace Quillon
