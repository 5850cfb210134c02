#pragma once
// What the tutorial's steps do to the game around them: pause and resume it (time scale 0 and
// 1; panels keep animating in real time), block and unblock the camera's touch control, find
// the HUD and the panels a step works on, and refresh the HUD.
#include "tutorial/UIID.h"

#include <string>

namespace Quillon {

class Page_DataUI;
class UIBase;

namespace GuideStep {

void Pause();
void Resume();
void SetTimeScale(float scale);
void BlockCamera();
void UnblockCamera();
void RefreshDataUI();

// A pop-up panel is open (the tutorial's own dialogue included).
bool PopUpOpen();
// The open HUD, or nullptr.
Page_DataUI* Hud();
// The open panel whose object under "GameEntry" is named like the member, or nullptr.
UIBase* FindPanel(UIID id);
// The localised line of a key in the player's language.
std::string Line(const std::string& key);
// Reports the tutorial analytics event with that index (nothing for a negative index).
void SendAnalytics(int index);

} // namespace GuideStep
} // namespace Quillon
