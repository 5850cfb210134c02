/*
 * Lays out a one-line strip of icon, text and button, and switches it on and off as a whole. Build
 * attaches the component to the strip's own object, so Show and Shown work on that object and the
 * children follow it. The owner decides when the vault caps a reward and passes the answer to
 * Show.
 */
#include "ui/kit/VaultFullNote.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using namespace PanelKit;

namespace {
constexpr glm::vec4 kNoteBack{1.0f, 0.89f, 0.86f, 1.0f};
constexpr glm::vec2 kGoSize{220.0f, 120.0f};
constexpr float kIconSize = 96.0f;
constexpr float kGap = 24.0f;
} // namespace

VaultFullNote* VaultFullNote::Build(Platform::GameObject* parent, const std::string& name, glm::vec2 pos,
                                    float width) {
    Platform::Image* back = Picture(parent, {.name = name,
                                             .sprite = "RoundRect_White",
                                             .size = {width, kHeight},
                                             .pos = pos,
                                             .color = kNoteBack,
                                             .raycast = true});
    Platform::GameObject* strip = back->gameObject();
    auto* note = strip->AddComponent<VaultFullNote>();
    const float left = -width / 2.0f;
    Picture(strip, {.name = "Icon",
                    .sprite = "Icon_Treasury",
                    .size = {kIconSize, kIconSize},
                    .pos = {left + kGap + kIconSize / 2.0f, 0}});
    // The text takes what the icon and button leave, with kGap between neighbours. For a width of
    // 900 the icon is centred at -378, the text runs from -306 to 182 and the button is centred at
    // 316, its left edge at 206. The width must exceed 412, or nothing is left for the text.
    const float textLeft = left + 2 * kGap + kIconSize;
    const float textRight = width / 2.0f - 2 * kGap - kGoSize.x;
    note->Text_Note = Label(strip, {.name = "Text_Note",
                                    .text = Loc("金库已满升级"),
                                    .fontSize = 40,
                                    .size = {textRight - textLeft, kHeight - 20},
                                    .pos = {(textLeft + textRight) / 2.0f, 0},
                                    .color = Palette::AlertInk,
                                    .align = Platform::TextAnchor::MiddleLeft,
                                    .bold = true});
    note->Button_Go = PanelKit::Button(strip, "Button_Go", "Btn_Blue", {0.5f, 0.5f}, kGoSize,
                                       {width / 2.0f - kGap - kGoSize.x / 2.0f, 0}, Loc("前往"), 44);
    // The action is static and captures nothing, so it does not depend on this note.
    note->Button_Go->AddListener([] { GoToVaultUpgrade(); });
    strip->SetActive(false);
    return note;
}

void VaultFullNote::Show(bool capped) {
    if (gameObject()) gameObject()->SetActive(capped);
}

// Answers for the strip's own active flag, and false when there is no object.
bool VaultFullNote::Shown() const {
    return gameObject() && gameObject()->activeSelf();
}

void VaultFullNote::GoToVaultUpgrade() {
    PanelFlow::OpenVaultUpgrade();
}

} // namespace Quillon
