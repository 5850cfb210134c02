#pragma once
// The collection album behind the HUD's calendar button: one card per dog coat with how many
// of that coat the centre has served, a silhouette for coats not met yet, and a claim button for
// each milestone's few diamonds.
#include "ui/UIBase.h"

#include <array>

namespace Quillon::Platform {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

struct Page_CollectionData : UIPanelData {};

class Page_Collection : public UIPage<Page_CollectionData> {
public:
    static constexpr const char* Name = "Page_Collection";
    static constexpr int kCoats = 8;

    struct CoatCard {
        Platform::Image* Image_Swatch = nullptr; // the coat's colour
        Platform::Image* Image_Dog = nullptr;    // the dog, or its silhouette
        Platform::Text* Text_Name = nullptr;
        Platform::Text* Text_Count = nullptr;
        MyButton* Button_Claim = nullptr;
        Platform::Text* Text_Claim = nullptr;
    };

    Platform::GameObject* Main = nullptr;
    MyButton* Button_Close = nullptr;
    std::array<CoatCard, kCoats> Cards{};

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    void DoEvent(EventID eventID, const EventParams& params) override;

    void Refresh();
    // Claims the next milestone of coat `coat` (0-7).
    void OnclickClaim(int coat);
    void OnclickClose();

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();
};

} // namespace Quillon
