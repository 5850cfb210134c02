#pragma once
// The double-income dialog: each watched advertisement banks 30 minutes of doubled income (at
// most 2 hours in the bank), four lights count the day's advertisements and the fourth of a day
// also pays 50 diamonds. The bank keeps running while the dialog is closed (AdsManager).
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <array>
#include <memory>

namespace Quillon::Platform {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;
class VaultFullNote;

struct Page_DoubleIcomeData : UIPanelData {};

class Page_DoubleIcome : public UIPage<Page_DoubleIcomeData> {
public:
    static constexpr const char* Name = "Page_DoubleIcome";
    static constexpr double kBonusDiamonds = 50.0;
    static constexpr int kLights = 4;
    static constexpr double kFocusRefreshDelay = 0.1;

    // --- controls (set by the template) ---
    Platform::GameObject* Main = nullptr;
    MyButton* Button_Close = nullptr;
    MyButton* Button_Watch = nullptr;
    Platform::Text* Text_RemainTime = nullptr;
    Platform::Image* Img_Progress = nullptr;
    std::array<Platform::GameObject*, kLights> StarLight_List{};
    Platform::Text* Text_Accumulate3viewofad = nullptr;
    Platform::GameObject* Transform_NoManager = nullptr;
    Platform::Text* Text_BeforeBuyDes = nullptr;
    // "Vault full — upgrade" with its Go button: doubled income into a full vault pays nothing.
    VaultFullNote* Note_VaultFull = nullptr;
    // Groups of the template that the dialog keeps hidden.
    std::vector<Platform::GameObject*> OtherGroups;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void DoEvent(EventID eventID, const EventParams& params) override;

    // Lights, texts and groups from the stored state.
    void Refresh();
    // Requests a "ji_income" advertisement; the reward is paid when it was watched to the end,
    // also after the dialog has closed.
    void Watch();
    // The exit animation, then the guarded close.
    void Close();

    // What a watched advertisement buys: the bank, the day's count and the fourth's bonus.
    static void PayWatchedAdvertisement();
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();

private:
    void ShowRemaining();
    void ShowVaultNote();
    void CheckNewDay();

    std::shared_ptr<Platform::Sequence> sequence_;
    int shownDay_ = 0; // the day of the month the dialog last looked at
};

} // namespace Quillon
