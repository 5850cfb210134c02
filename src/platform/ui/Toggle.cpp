/*
 * Keeps an on/off state in each toggle and lets an optional group hold its members to one on at a
 * time. A click or a SetIsOn call first passes the group's check, then stores the state, switches
 * the others off through the group, updates the graphic and tells the listeners. Toggle and group
 * point at each other, so each one's OnDestroy cuts the link from its side.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Quillon::Platform {

void Toggle::Start() {
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(this);
    group_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    if (group_) {
        group_->RegisterToggle(this);
        if (isOn_) group_->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    // Setting the state it already has only refreshes the graphic: neither the group nor the
    // listeners hear of it.
    if (isOn_ == on) {
        ShowGraphic();
        return;
    }
    // A group that must keep one toggle on refuses to let its last one go.
    if (!on && group_ && !group_->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : group_->toggles())
            otherOn = otherOn || (t != this && t->isOn_);
        if (!otherOn) return;
    }
    // Stored before the group is told: each other toggle then finds this one on and passes the
    // check above when it is switched off.
    isOn_ = on;
    if (on && group_) group_->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Runs over a copy, since SetIsOn may call listeners that add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != toggle && t->isOn()) t->SetIsOn(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Lifted for the loop, or the last toggle left on would refuse to go off; the earlier setting
    // returns afterwards.
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::OnDestroy() {
    // SetGroup(nullptr) erases the toggle from toggles_, so the loop needs a copy.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        t->SetGroup(nullptr);
    toggles_.clear();
}

} // namespace Quillon::Platform
