/*
 * Shows the doubled-income time that AdsManager holds and lets the player add to it by watching an
 * advertisement. The page keeps no balance of its own: Refresh redraws the dialog from the stored
 * state, and FixedUpdate keeps the clock, bar and date current between redraws. A watched
 * advertisement pays through a static method first and redraws second, if the page still exists.
 * The opening and closing animations share sequence_, so Close stops the first before it starts
 * the second, and OnClose stops whichever is left.
 */
#include "ui/reward/Page_DoubleIcome.h"

#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "platform/assets/Templates.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"

#include <algorithm>

namespace Quillon {

using namespace PanelKit;

namespace {
int DayOfMonthNow() {
    return Platform::OleDate::ToCivil(Progress::NowOle()).day;
}
} // namespace

void Page_DoubleIcome::Install() {
    PanelInstall::Install<Page_DoubleIcome>();
}

void Page_DoubleIcome::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    if (Button_Close) Button_Close->AddListener([this] { Close(); });
    if (Button_Watch) Button_Watch->AddListener([this] { Watch(); });
    // Set before the first FixedUpdate; the default 0 is no day of any month and would look like a
    // change of date.
    shownDay_ = DayOfMonthNow();
    Refresh();
}

void Page_DoubleIcome::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    ShowRemaining();
    if (Main) {
        Platform::DOKill(*Main);
        sequence_ = Util::Instance()->DoAnimInstudyCome(Platform::RectOf(Main));
    }
}

void Page_DoubleIcome::OnClose() {
    // The listeners hold a bare page pointer and OnInit adds them again, so they must not survive
    // the close.
    if (Button_Close) Button_Close->RemoveAllListeners();
    if (Button_Watch) Button_Watch->RemoveAllListeners();
    if (sequence_) sequence_->Kill();
    if (Main) Platform::DOKill(*Main);
    game().routines().StopAll(this);
    UIPage::OnClose();
}

void Page_DoubleIcome::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = Transform_NoManager = nullptr;
    Button_Close = Button_Watch = nullptr;
    Text_RemainTime = Text_Accumulate3viewofad = Text_BeforeBuyDes = nullptr;
    Img_Progress = nullptr;
    StarLight_List.fill(nullptr);
    OtherGroups.clear();
}

void Page_DoubleIcome::Refresh() {
    if (Text_Accumulate3viewofad) Text_Accumulate3viewofad->SetText(Loc("钻石奖励描述"));
    SetActive(Transform_NoManager, true);
    if (Text_BeforeBuyDes) Text_BeforeBuyDes->gameObject()->SetActive(true);
    if (Button_Watch) Button_Watch->gameObject()->SetActive(true);
    for (Platform::GameObject* group : OtherGroups)
        SetActive(group, false);
    const AdsManager* ads = GameEntry::Ads();
    // A count of 2 lights stars 0 and 1; a count of 6 is cut to 4, the size of the star list.
    const int lit = std::min(ads ? ads->LookDoubleAdsTimes() : 0, kLights);
    for (int i = 0; i < kLights; ++i)
        SetActive(StarLight_List[static_cast<size_t>(i)], i < lit);
    ShowRemaining();
    ShowVaultNote();
}

void Page_DoubleIcome::ShowVaultNote() {
    const DataManager* data = GameEntry::Data();
    if (Note_VaultFull) Note_VaultFull->Show(data && data->IsFullMoney());
}

void Page_DoubleIcome::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::RefreshDataUI) ShowVaultNote();
}

void Page_DoubleIcome::ShowRemaining() {
    const AdsManager* ads = GameEntry::Ads();
    // Zero when no doubling runs, and never negative, so the clock and bar below both rest at
    // empty.
    const int left = ads && ads->IsDouble() ? std::max(0, ads->DoubleRemainingTime()) : 0;
    if (Text_RemainTime)
        Text_RemainTime->SetText(left > 0 ? Util::Instance()->Second2Times(left) : std::string("00:00"));
    // Both sides are converted first, since whole-number division would give 0 until the bank is
    // full.
    if (Img_Progress)
        Img_Progress->SetFillAmount(static_cast<float>(left) /
                                    static_cast<float>(AdsManager::kMaxDoubleSeconds));
}

// The day's count starts again at midnight while the dialog is up. The date is compared step
// by step rather than waiting for a step at exactly 00:00:00, which a slow frame could skip.
void Page_DoubleIcome::CheckNewDay() {
    const int today = DayOfMonthNow();
    if (today == shownDay_) return;
    // Noted before the checks, so a change of date is handled once even if AdsManager reports no
    // new day.
    shownDay_ = today;
    AdsManager* ads = GameEntry::Ads();
    if (!ads || !ads->DoubleIcomeBoolNewDays()) return;
    ads->ResetLookDoubleGuanggaoTimes();
    Refresh();
}

void Page_DoubleIcome::FixedUpdate() {
    ShowRemaining();
    CheckNewDay();
}

// Both losing and gaining focus lead here, as the argument is ignored.
void Page_DoubleIcome::OnApplicationFocus(bool) {
    const Platform::ObjectRef<Page_DoubleIcome> self(this);
    game().routines().Delay(
        this, kFocusRefreshDelay,
        [self] {
            if (Page_DoubleIcome* page = self.Get()) page->Refresh();
        },
        true);
}

void Page_DoubleIcome::PayWatchedAdvertisement() {
    AdsManager* ads = GameEntry::Ads();
    if (!ads) return;
    Progress::Send(EventID::StarDoubleIncome, {true});
    // The bonus goes out only when AddDoubleIncomeByAd returns true; the leading 1 goes with
    // diamonds, as 2 does with money in the offline dialog.
    if (ads->AddDoubleIncomeByAd()) Progress::Send(EventID::AddDiaOrMonVfx, {1, kBonusDiamonds});
}

void Page_DoubleIcome::Watch() {
    SDKManager* sdk = GameEntry::SDK();
    if (!sdk) return;
    const Platform::ObjectRef<Page_DoubleIcome> self(this);
    sdk->ShowRewardAds(AdsType::ji_income, [self](bool watched) {
        if (!watched) return;
        PayWatchedAdvertisement();
        if (Page_DoubleIcome* page = self.Get()) page->Refresh();
    });
}

void Page_DoubleIcome::Close() {
    UIBase::CloseUI([this] {
        // The animation ends later, so finish looks the page up again instead of relying on this.
        const Platform::ObjectRef<Page_DoubleIcome> self(this);
        auto finish = [self] {
            if (Page_DoubleIcome* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        };
        // With no card there is no animation to call finish, so the page closes at once.
        if (!Main) {
            finish();
            return;
        }
        if (sequence_) sequence_->Kill();
        sequence_ = Util::Instance()->DoAnimInstudyHide(Platform::RectOf(Main), finish);
    });
}

} // namespace Quillon
