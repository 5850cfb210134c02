#pragma once
// A one-line text entry for the desktop keyboard (debug and test tools): a click focuses it,
// letters, digits, space, '-' and '.' type, Backspace deletes, Return or a press elsewhere ends
// the edit. It shows its text in its text component and the placeholder while empty.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace Quillon::Platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0; // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;

    // Applies one key (SDL key name) to the text; true when it was a key the field takes.
    bool TypeKey(const std::string& keyName);

private:
    void Show();
    std::string text_;
    bool focused_ = false;
    double blink_ = 0.0;
};

} // namespace Quillon::Platform
