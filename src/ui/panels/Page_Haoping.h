#pragma once
// The rating prompt: "rate now" remembers the answer (the prompt never comes back) and opens
// the store page; "not now" only closes, so the prompt may ask again later.
#include "ui/UIBase.h"

namespace Quillon {

struct Page_HaopingData : UIPanelData {};

class Page_Haoping : public UIPage<Page_HaopingData> {
public:
    static constexpr const char* Name = "Page_Haoping";
    Platform::GameObject* Main = nullptr;

    void OnClickYes();
    // "Not now".
    void CloseUI();

    void OnOpen(UIDataPtr data) override;
    void ClearUIComponents() override;
};

} // namespace Quillon
