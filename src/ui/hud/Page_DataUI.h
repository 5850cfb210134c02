#pragma once
// The main HUD, always up over the world: money with the vault bar and the income per minute,
// diamonds, free builders and researchers, the running research's bar, the double-income
// button and its timer, the hints on the research and task buttons (with the pointing hand),
// and the entry buttons of the other panels. Rewards land here: a panel sends AddDiaOrMonVfx,
// the HUD bursts the coins or diamonds at once and credits the amount half a second later.
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quillon::Platform {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Tween;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;
class PointingHand;
class RewardBurst;

struct Page_DataUIData : UIPanelData {};

class Page_DataUI : public UIPage<Page_DataUIData> {
public:
    static constexpr const char* Name = "Page_DataUI";
    static constexpr double kLandDelay = 0.5; // seconds from the burst to the credit
    static constexpr double kSecondTaskTipDelay = 3.0;
    static constexpr double kSpeedUpHideSeconds = 90.0;
    static constexpr double kTaskTipCortineSeconds = 20.0;
    static constexpr float kSideButtonOut = 300.0f;
    // Canvas units the money/diamond band and the bottom button row cover (1080 x 1920).
    static constexpr float kTopBand = 300.0f;
    static constexpr float kBottomBand = 260.0f;

    // --- controls (set by the template) ---
    Platform::Text* Text_MoneyNumber = nullptr;
    Platform::Text* Text_DiamonNumber = nullptr;
    Platform::Image* Image_MoneyProgress = nullptr;
    Platform::Text* Text_IcomeSpeed = nullptr;
    Platform::Text* Text_WorkerNumber = nullptr;
    Platform::Text* Text_StudyNumber = nullptr;
    Platform::GameObject* Image_MinItemProgressBg = nullptr;
    Platform::Image* Image_MinItemProgress = nullptr;
    Platform::GameObject* Image_StudyTip = nullptr;
    Platform::GameObject* Image_TaskTip = nullptr;
    Platform::GameObject* Transform_SkeletonGraphicTaskTip = nullptr;
    Platform::GameObject* Button_IcomeDouble = nullptr;
    Platform::GameObject* Image_BgLong = nullptr;
    Platform::GameObject* Image_BgMiddle = nullptr;
    Platform::GameObject* Image_BgShort = nullptr;
    Platform::Text* Text_IncomeDoubleRemainTime = nullptr;
    RewardBurst* DVFX1 = nullptr;
    RewardBurst* DVFX2 = nullptr;
    RewardBurst* MVFX1 = nullptr;
    RewardBurst* MVFX2 = nullptr;
    Platform::GameObject* Image_TaskIconShow = nullptr;
    Platform::GameObject* Image_StudyIconShow = nullptr;
    Platform::GameObject* Image_LuckySpinIconShow = nullptr;
    Platform::GameObject* Button_Task = nullptr;
    Platform::GameObject* Button_Study = nullptr;
    Platform::GameObject* Button_LuckPain = nullptr;
    Platform::GameObject* Button_Setup = nullptr;
    Platform::GameObject* Button_DailyBonus = nullptr;
    Platform::GameObject* Button_Calendar = nullptr;
    Platform::GameObject* Button_Treasury = nullptr;
    Platform::GameObject* Image_LeftBg = nullptr;
    Platform::GameObject* Image_RightBg = nullptr;
    MyButton* btn_SpeedUp = nullptr;
    Platform::GameObject* Transform_SpeedUpProgress = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    // The vault wall: "FULL" on the money bar and a dot on the vault button while the wallet
    // is at the vault's capacity (income stops there).
    Platform::GameObject* Image_VaultFull = nullptr;
    Platform::GameObject* Image_TreasuryTip = nullptr;
    // Badges on the bonus buttons: the day's check-in, the free spin, an album milestone ready.
    Platform::GameObject* Image_DailyBonusTip = nullptr;
    Platform::GameObject* Image_LuckySpinTip = nullptr;
    Platform::GameObject* Image_CalendarTip = nullptr;
    Platform::GameObject* Button_Recentre = nullptr;

    // --- button actions ---
    void OnclickStudy();
    void OnclickTask();
    void OnclickSetUp();
    void OnclickDoubleIcome();
    void OnClickAddDiamond();
    void OnClickAddMoney();
    // The entry buttons whose panels take the player elsewhere (vault, calendar, bonus, wheel).
    void OnclickTreasury();
    void OnclickCalendar();
    void OnclickDailyBonus();
    void OnclickLuckySpin();
    // The camera flies back to the view the game opened on.
    void OnclickRecentre();

    // --- used by other parts of the game ---
    void updateInfo();
    // Flies "Task", "Study" or "LuckySpin" onto its button in `time` seconds, then reveals the
    // button, reports the guide step and runs action. Any other name does nothing.
    void IconShow(const std::string& IconName, float time, const std::function<void()>& action);
    void ShowSecondTaskTip(float num);
    void ShowLeftDownButton(bool Ison);
    void ShowTaskTip(bool IsShow);
    void ShowAdsButton(Platform::Transform* transform, bool BoolIsOn);
    void UpdateAllButtonBoolShowTip();
    void GuideCloseAllUi();
    void StudyButtonCloseUi();
    void LuckySpinCloseUi();
    void ShowSpeedUpProgress(bool IsOn);
    void Wait90SHide();
    void ShowTaskTipCortine();
    void WaitStudy(int maxCd, int curCd);
    // Hides the parts the tutorial reveals one by one; shows them all once it is over.
    void HideForGuide();
    void ShowAllForPlay();
    // Fits the camera's home view to the built lots and the next one, between the HUD's bands.
    void FrameOpeningView();
    void ShowCounterPills(bool on);

    // What the income text shows: the summed income times the multiplier, then "/m" (in the
    // player's language), and the word "paused" while the vault is full.
    static std::string IncomeText();
    // The wallet is at the vault's capacity (a built vault only): income is lost.
    static bool IsVaultFull();
    bool VaultFullShown() const { return vaultFull_; }
    static double IncomePerMinute();

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    void DoEvent(EventID eventID, const EventParams& params) override;
    void Update() override;

private:
    void BindButtons();
    void RefreshBonusTips();
    void RefreshStudyTip();
    void RefreshTaskTip();
    void ApplyShowFlag();
    void ShowDoubleBackground(bool on);
    void LandReward(int kind, double amount);
    void PulseTips();
    void RefreshVaultWall();
    // Writes the income text when the figure (or the label) changed since it was last written.
    void RefreshIncomeText();
    Platform::GameObject* ButtonForIcon(const std::string& name) const;

    std::shared_ptr<Platform::Tween> iconMove_;
    std::shared_ptr<Platform::Tween> studyCountdown_;
    double pulseClock_ = 0.0;
    bool vaultFull_ = false;
    bool vaultChecked_ = false;
    // What the income label shows now.
    struct IncomeShown {
        const Platform::Text* label;
        double perMinute;
        bool paused;
        int language;
        bool operator==(const IncomeShown&) const = default;
    };
    std::optional<IncomeShown> incomeShown_;
};

} // namespace Quillon
