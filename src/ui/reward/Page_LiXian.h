#pragma once
// The offline-earnings dialog: what the centre earned while the game was away (fixed when the
// dialog opens), collected as is or doubled by watching an advertisement.
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <memory>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class VaultFullNote;

struct Page_LiXianData : UIPanelData {};

class Page_LiXian : public UIPage<Page_LiXianData> {
public:
    static constexpr const char* Name = "Page_LiXian";
    // Share of the full income rate that the centre earns while nobody watches.
    static constexpr double kOfflineShare = 0.55;

    double money = 0.0;
    Platform::GameObject* Main = nullptr;
    Platform::Text *Text_Des = nullptr, *Text_NormalMoney = nullptr, *Text_DoubleMoney = nullptr;
    // "Vault full — upgrade" with its Go button, while the vault caps what is on offer.
    VaultFullNote* Note_VaultFull = nullptr;
    std::shared_ptr<Platform::Sequence> sequence;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void DoEvent(EventID eventID, const EventParams& params) override;

    // Collect the plain amount.
    void OnbuttonClick();
    // Watch an advertisement for twice the amount.
    void OnButtonClickDouble();

    // The offline earnings at this moment.
    static double OfflineEarnings();
    // Writes what collecting and doubling would really pay now (the vault caps both) and shows
    // the vault note when either is capped.
    void ShowAmounts();
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();

private:
    void Collect(double amount);
};

} // namespace Quillon
