/*
 * Small lookups and switches over the running game. Each call fetches the game, a manager or a
 * panel afresh and keeps nothing between calls. Where the game or a manager is not there, the call
 * does nothing or returns an empty answer.
 */
#include "tutorial/steps/StepSupport.h"

#include "ads/SDKManager.h"
#include "camera/CameraTouchControl.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"

namespace Quillon::GuideStep {

void SetTimeScale(float scale) {
    if (Platform::Game* game = Platform::Game::Current()) game->time().timeScale = scale;
}

// The scale is set and not counted: one Resume ends any number of Pause calls, and replaces any
// other scale set meanwhile with 1.
void Pause() {
    SetTimeScale(0.0f);
}

void Resume() {
    SetTimeScale(1.0f);
}

// Through the panels' switch, which reaches the camera director's touch control when it exists.
void BlockCamera() {
    if (CameraTouchControl* touch = CameraTouchControl::Current()) touch->SetEnabled(false);
}

void UnblockCamera() {
    if (CameraTouchControl* touch = CameraTouchControl::Current()) touch->SetEnabled(true);
}

void RefreshDataUI() {
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
}

bool PopUpOpen() {
    const UIManager* ui = GameEntry::UI();
    return ui && ui->GetAllTopUICount() > 0;
}

Page_DataUI* Hud() {
    UIManager* ui = GameEntry::UI();
    return ui ? ui->GetUI<Page_DataUI>() : nullptr;
}

// Searches the scene by name and does not ask the UI manager, so the panel's object must bear
// exactly the enum member's name.
UIBase* FindPanel(UIID id) {
    Platform::Game* game = Platform::Game::Current();
    Platform::GameObject* entry = game ? game->scene().FindRoot(GameEntry::kObjectName) : nullptr;
    if (!entry) {
        Platform::Log::Error("没有找到GameEntery");
        return nullptr;
    }
    const std::string name(EnumName(id));
    Platform::GameObject* object = entry->FindDescendant(name, false);
    UIBase* panel = object ? object->GetComponent<UIBase>() : nullptr;
    // An object already marked destroyed can still turn up in the search; it counts as no panel.
    return panel && !object->IsDestroyed() ? panel : nullptr;
}

// Without a localization manager the key itself comes back, so the caller still has text to show.
std::string Line(const std::string& key) {
    LocalizationManager* loc = GameEntry::Localization();
    return loc ? loc->GetValue(key) : key;
}

void SendAnalytics(int index) {
    if (index < 0) return;
    if (SDKManager* sdk = GameEntry::SDK()) sdk->SendGuideEvent(index);
}

} // namespace Quillon::GuideStep
