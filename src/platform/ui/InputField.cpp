/*
 * Edits one line of text from the keys that a focused field polls each frame. A click focuses it
 * and makes it the event system's selection; Return, Escape or a deselect ends the edit. Typing
 * and deleting both go through SetText, which applies the limit, refreshes the display and reports
 * changes.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

#include <array>
#include <cctype>

namespace Quillon::Platform {

namespace {
// The keys a field reads from the Input service: SDL's key names.
const std::vector<std::string>& TypedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (char c = 'A'; c <= 'Z'; ++c)
            k.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c)
            k.emplace_back(1, c);
        for (const char* s : {"Space", "-", ".", "Backspace", "Return", "Keypad Enter", "Escape"})
            k.emplace_back(s);
        return k;
    }();
    return keys;
}
} // namespace

void InputField::SetText(const std::string& value) {
    std::string v = value;
    if (characterLimit > 0 && static_cast<int>(v.size()) > characterLimit) v.resize(characterLimit);
    // Setting the same text again refreshes the display without an event, so a listener that
    // writes the value back does not loop.
    if (v == text_) {
        Show();
        return;
    }
    text_ = v;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    blink_ = 0.0;
    EventSystem::Of(game()).SetSelected(gameObject());
    Show();
}

void InputField::DeactivateInputField() {
    // Return ends the edit but leaves the object selected, so a later deselect arrives here too;
    // this test keeps onEndEdit to one call per edit.
    if (!focused_) return;
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

bool InputField::TypeKey(const std::string& key) {
    if (key == "Backspace") {
        if (!text_.empty()) {
            // Drop one whole UTF-8 character.
            size_t cut = text_.size() - 1;
            // UTF-8 continuation bytes start with the bits 10, so the cut moves back to the lead
            // byte: for "aé", three bytes, it goes from 2 to 1.
            while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80)
                --cut;
            SetText(text_.substr(0, cut));
        }
        return true;
    }
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
        DeactivateInputField();
        return true;
    }
    // Tested after Backspace and the ending keys, so a full field can still be shortened or left.
    if (characterLimit > 0 && static_cast<int>(text_.size()) >= characterLimit) return false;
    if (key == "Space") {
        SetText(text_ + " ");
        return true;
    }
    if (key.size() == 1) {
        SetText(text_ + static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
        return true;
    }
    return false;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (const Input* input = game().FindService<Input>()) {
        // Focus is tested again for each key because one key can end the edit. Keys pressed in the
        // same frame apply in list order.
        for (const std::string& key : TypedKeys())
            if (input->KeyDown(key) && focused_) TypeKey(key);
    }
    blink_ += game().time().unscaledDeltaTime;
    Show();
}

void InputField::Show() {
    if (textComponent) {
        // The caret shows for half a second, then hides for half: 0.3 gives 0 (shown), 0.7 gives 1
        // (hidden).
        const bool caret = focused_ && static_cast<int>(blink_ / 0.5) % 2 == 0;
        textComponent->text = text_ + (caret ? "|" : "");
    }
    if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
}

} // namespace Quillon::Platform
