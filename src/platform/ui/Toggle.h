#pragma once
// An on/off switch (tabs, settings). A toggle in a group turns the group's others off when it
// comes on; a group that does not allow switching off keeps one on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Quillon::Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr; // shown while on (a check mark, a tab's highlight)
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state; listeners hear of it unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

} // namespace Quillon::Platform
