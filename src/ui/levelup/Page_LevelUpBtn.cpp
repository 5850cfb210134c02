/*
 * Turns a press on a MyButton into a run of calls to the action given to Init. A press calls Step
 * directly; Step runs the action and then books a delayed Step, so each call schedules the next
 * until the item reaches its maximum level, the press ends or the component is disabled. isLevelUp
 * marks a live press, and _routine holds the id of the pending delay, zero when there is none.
 */
#include "ui/levelup/Page_LevelUpBtn.h"

#include "core/EventManager.h"
#include "data/BuildingItemData.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

void Page_LevelUpBtn::Awake() {
    _button = gameObject()->GetComponent<MyButton>();
    if (!_button) return;
    Platform::ObjectRef<Page_LevelUpBtn> self(this);
    _button->onPointerDown.AddListener([self] {
        if (Page_LevelUpBtn* b = self.Get()) b->OnPointerDown();
    });
    _button->onRelease.AddListener([self] {
        if (Page_LevelUpBtn* b = self.Get()) b->OnPointerUp();
    });
}

void Page_LevelUpBtn::Init(std::function<void()> action, BuildingItemData* item) {
    _page_LevelUpItemAction = std::move(action);
    _buildingItemData = item;
    ResetHold();
}

void Page_LevelUpBtn::OnPointerDown() {
    LevelUpTime = 0;
    PanelKit::PlayAtFullVolume("TX_Sn_btn");
    if (_routine == 0) {
        isLevelUp = true;
        Step();
    }
    if (EventManager* bus = EventManager::Instance()) bus->Send(EventID::HideButtonTip);
}

void Page_LevelUpBtn::OnPointerUp() {
    // The finger left the screen: the press is over wherever it was released.
    if (isLevelUp) {
        isLevelUp = false;
        StopRepeat();
        return;
    }
    ResetHold();
}

void Page_LevelUpBtn::Step() {
    // The delay that led here has fired, so its id is dropped first and StopRepeat will not try to
    // stop it.
    _routine = 0;
    if (!_buildingItemData || _buildingItemData->IsMaxLevel()) {
        ResetHold();
        return;
    }
    // LevelUpTime counts the steps already done in this press, so the eleventh step sees 10, the
    // first value to pass this test.
    if (LevelUpTime > 9) SpeedTime = kFastSpeedTime;
    const bool first = LevelUpTime == 0;
    const Platform::ObjectRef<Page_LevelUpBtn> self(this);
    if (_page_LevelUpItemAction) _page_LevelUpItemAction();
    // self is tested before isLevelUp, as reading a member of a destroyed component would be
    // invalid.
    if (!self.Get() || !isLevelUp) return; // the action closed the panel or ended the press
    const double wait = (first ? kFirstPause : 0.0) + SpeedTime;
    LevelUpTime += 1;
    _routine = game().routines().Delay(this, wait, [self] {
        if (Page_LevelUpBtn* b = self.Get()) b->Step();
    });
}

void Page_LevelUpBtn::Update() {
    // A release outside the button (or a lost pointer) also ends the press.
    if (!isLevelUp) return;
    const Platform::Input* input = game().FindService<Platform::Input>();
    if (input && input->PointerReleasedThisFrame()) {
        isLevelUp = false;
        StopRepeat();
    }
}

void Page_LevelUpBtn::StopRepeat() {
    if (_routine != 0) game().routines().Stop(_routine);
    _routine = 0;
}

void Page_LevelUpBtn::ResetHold() {
    SpeedTime = kSpeedTime;
    LevelUpTime = 0;
    isLevelUp = false;
    StopRepeat();
}

void Page_LevelUpBtn::OnReset() {
    ResetHold();
}

void Page_LevelUpBtn::OnDisable() {
    ResetHold();
}

} // namespace Quillon
