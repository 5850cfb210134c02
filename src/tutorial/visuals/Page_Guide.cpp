/*
 * Carries one dialogue line through two taps. ShowDialoge fills and raises the box, the first tap
 * moves Index from 0 to 1 and reveals the skip button, and the next tap or Skip sends
 * DialogueDone. The page does not close itself; that is left to whoever receives the code.
 */
#include "tutorial/visuals/Page_Guide.h"

#include "core/GuideCode.h"
#include "core/Util.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MyButton.h"

#include <cmath>

namespace Quillon {

void Page_Guide::ShowDialoge(const std::string& NpcDialoge, const std::string&,
                             const std::function<void()>&) {
    Dialoge = NpcDialoge;
    if (Text_NpcDialoge) Text_NpcDialoge->SetText(Dialoge);
    if (!Down) return;
    Down->SetActive(true);
    if (auto* rect = Down->GetComponent<Platform::RectTransform>()) Util::Instance()->DoRectMoveUp(rect);
}

void Page_Guide::ShowAllText() {
    if (Index == 0) {
        // The animation must stop before the full text is set, or it could write over it.
        if (Tweener) Tweener->Kill();
        Tweener.reset();
        if (Text_NpcDialoge) Text_NpcDialoge->SetText(Dialoge);
        if (Button_Skip) Button_Skip->gameObject()->SetActive(true);
        Index = 1;
        // Returning here keeps the first tap from also ending the line.
        return;
    }
    if (Index == 1) SendGuideCode(GuideCode::DialogueDone);
}

void Page_Guide::Skip() {
    SendGuideCode(GuideCode::DialogueDone);
}

void Page_Guide::OnShow() {
    UIPage::OnShow();
    m_HandleAble = true;
}

// The hint breathes until the line is done with (real time: the game is paused meanwhile).
void Page_Guide::Update() {
    clock_ += game().time().unscaledDeltaTime;
    if (!Text_TapHint) return;
    // The alpha swings between 0.55 and 1 about every 1.57 s (2π / 4).
    if (auto* text = Text_TapHint->GetComponent<Platform::Text>())
        text->color.a = 0.55f + 0.45f * static_cast<float>(std::sin(clock_ * 4.0) * 0.5 + 0.5);
}

// These pointers do not own their objects; once cleared, the null checks above turn late calls
// into no-ops.
void Page_Guide::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Down = nullptr;
    Image_Icon = nullptr;
    Text_NpcDialoge = nullptr;
    Button_Skip = nullptr;
    Text_TapHint = nullptr;
}

} // namespace Quillon
