/*
 * Runs the in-game HUD: its counters, hint badges, entry buttons, landing rewards and the parts
 * that the tutorial reveals. OnInit wires the buttons, and OnOpen frames the camera and paints the
 * first state. After that, DoEvent repaints what an event has changed, while Update polls what
 * moves by itself, such as the research bar, the vault wall and the income text. Figures are read
 * from the managers at each refresh, and the page keeps only small snapshots to detect a change.
 * Delayed work runs as tweens and routines, and OnClose kills the stored tweens and stops the
 * routines owned by the page.
 */
#include "ui/hud/Page_DataUI.h"

#include "ads/AdsManager.h"
#include "camera/CameraManager.h"
#include "camera/CameraTouchControl.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/DogCollection.h"
#include "data/GuideProgress.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"
#include "progression/DailyBonus.h"
#include "progression/GameManager.h"
#include "progression/LuckySpin.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/PointingHand.h"
#include "ui/hud/RewardBurst.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/RatingPrompt.h"
#include "visitors/DoggyManager.h"
#include "visitors/DoggyModel.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <cmath>

namespace Quillon {

using Platform::GameObject;

namespace {
constexpr const char* kBoomSound = "TX_Sn_Boom";
constexpr const char* kDiamondSound = "TX_Sn_diamond";
constexpr const char* kCoinSound = "TX_Sn_coin";
// Named routines: their starters stop the earlier run under the same name first, so a repeated
// request restarts the wait instead of adding a second one.
constexpr const char* kTaskTipRoutine = "TaskTip";
constexpr const char* kSpeedUpRoutine = "Wait90SHide";

// Control references can be null, as they are after ClearUIComponents, so these helpers turn a
// call on a missing control into nothing.
void SetActive(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
void SetText(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
Platform::RectTransform* RectOfObject(GameObject* object) {
    return object ? object->GetComponent<Platform::RectTransform>() : nullptr;
}
void PlaySound(const char* clip) {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound(clip);
}
// An object that is null or has no MyButton is passed over, so one absent button does not stop the
// others from being bound.
void OnClick(GameObject* object, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->GetComponent<MyButton>()) button->AddListener(std::move(action));
}
} // namespace

// --- lifecycle --------------------------------------------------------------------------------

void Page_DataUI::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    BindButtons();
    // The HUD is up for the whole game: the rating prompt watches for its moment beside it.
    if (!gameObject()->GetComponent<RatingPrompt>()) gameObject()->AddComponent<RatingPrompt>();
}

void Page_DataUI::BindButtons() {
    OnClick(Button_Study, [this] { OnclickStudy(); });
    OnClick(Button_Task, [this] { OnclickTask(); });
    OnClick(Button_Setup, [this] { OnclickSetUp(); });
    OnClick(Button_IcomeDouble, [this] { OnclickDoubleIcome(); });
    OnClick(Button_Treasury, [this] { OnclickTreasury(); });
    OnClick(Button_Calendar, [this] { OnclickCalendar(); });
    OnClick(Button_DailyBonus, [this] { OnclickDailyBonus(); });
    OnClick(Button_LuckPain, [this] { OnclickLuckySpin(); });
    OnClick(Button_Recentre, [this] { OnclickRecentre(); });
    // The plus buttons have no field of their own and are found by name inside their counter, so
    // the names here must match those in the template.
    if (Image_LeftBg)
        if (GameObject* add = Image_LeftBg->FindDescendant("Button_AddMoney"))
            OnClick(add, [this] { OnClickAddMoney(); });
    if (Image_RightBg)
        if (GameObject* add = Image_RightBg->FindDescendant("Button_AddDiamond"))
            OnClick(add, [this] { OnClickAddDiamond(); });
    if (btn_SpeedUp) btn_SpeedUp->AddListener([] { RequestPanel("Page_SpeedUp", UILevel::PopUp); });
}

void Page_DataUI::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    // The game manager works on the money label and bar through these references, so they are
    // pointed at the current controls at each opening.
    if (GameManager* gm = GameEntry::GM()) {
        gm->DataUI_MoneyText.Reset(Text_MoneyNumber);
        gm->DataUI_MoneyProgress.Reset(Image_MoneyProgress);
    }
    // The HUD is up for the whole game: the world behind it stays touchable, and the world's
    // markers fade out under its top and bottom bands.
    CameraTouchControl::Of(game()).SetEnabled(true);
    Platform::UiScreen& screen = Platform::UiScreen::Of(game());
    screen.topBand = kTopBand;
    screen.bottomBand = kBottomBand;
    // The game opens on the centre framed between the bands.
    FrameOpeningView();
    // Framing has to come first, as it sets the home view that this jump lands on.
    if (CameraManager* camera = GameEntry::Camera()) camera->JumpHome();
    updateInfo();
    // Asked directly, because a doubling that is already running when the HUD opens need not send
    // its event again.
    if (AdsManager* ads = GameEntry::Ads()) ShowDoubleBackground(ads->IsDouble());
    ApplyShowFlag();
    // Until the guide is complete the HUD starts with most parts hidden; the FinishAllGuide event
    // brings them back through ShowAllForPlay.
    if (!GuideProgress::IsComplete()) HideForGuide();
}

// A new player meets the HUD bit by bit: the tutorial's steps reveal each part as it explains it.
void Page_DataUI::HideForGuide() {
    ShowCounterPills(false);
    GuideCloseAllUi();
    StudyButtonCloseUi();
    LuckySpinCloseUi();
    ShowLeftDownButton(false);
}

// After the tutorial every part is up, whichever steps its tree had.
void Page_DataUI::ShowAllForPlay() {
    for (GameObject* part :
         {Button_Task, Button_Study, Button_LuckPain, Button_Setup, Button_DailyBonus, Button_Calendar,
          Button_Treasury, Button_IcomeDouble, Image_LeftBg, Image_RightBg})
        SetActive(part, true);
    ShowCounterPills(true);
}

// The small pills under the counters (income, free builders, free researchers): they mean
// nothing to a player who has not seen the money yet, so they come with it.
void Page_DataUI::ShowCounterPills(bool on) {
    // The text's parent is the pill itself, so switching the parent takes the background along
    // with the figure.
    for (Platform::Text* text : {Text_IcomeSpeed, Text_WorkerNumber, Text_StudyNumber})
        if (text && text->gameObject()->parent()) text->gameObject()->parent()->SetActive(on);
}

void Page_DataUI::OnClose() {
    if (btn_SpeedUp) btn_SpeedUp->RemoveAllListeners();
    // Both tweens are kept in fields for this purpose: left running, they would go on moving
    // controls of a closed page.
    if (iconMove_) iconMove_->Kill();
    if (studyCountdown_) studyCountdown_->Kill();
    // The routines started with this page as owner capture it in their callbacks, so they must not
    // outlive it.
    game().routines().StopAll(this);
    UIPage::OnClose();
}

// The page only points at controls that belong to the panel's tree. Once that tree goes, each
// pointer has to be null so that the null checks elsewhere hold. A new control field needs its
// line here too, or it would be left dangling.
void Page_DataUI::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Text_MoneyNumber = Text_DiamonNumber = Text_IcomeSpeed = Text_WorkerNumber = Text_StudyNumber = nullptr;
    Text_IncomeDoubleRemainTime = nullptr;
    Image_MoneyProgress = Image_MinItemProgress = nullptr;
    Image_MinItemProgressBg = Image_StudyTip = Image_TaskTip = Transform_SkeletonGraphicTaskTip = nullptr;
    Button_IcomeDouble = Image_BgLong = Image_BgMiddle = Image_BgShort = nullptr;
    DVFX1 = DVFX2 = MVFX1 = MVFX2 = nullptr;
    Image_TaskIconShow = Image_StudyIconShow = Image_LuckySpinIconShow = nullptr;
    Button_Task = Button_Study = Button_LuckPain = Button_Setup = Button_DailyBonus = Button_Calendar =
        nullptr;
    Button_Treasury = Image_LeftBg = Image_RightBg = Transform_SpeedUpProgress = nullptr;
    Image_VaultFull = Image_TreasuryTip = Button_Recentre = nullptr;
    Image_DailyBonusTip = Image_LuckySpinTip = Image_CalendarTip = nullptr;
    btn_SpeedUp = nullptr;
    canvasGroup = nullptr;
}

// --- button actions ---------------------------------------------------------------------------

void Page_DataUI::OnclickStudy() {
    RequestPanel("Page_Study", UILevel::PopUp);
}
void Page_DataUI::OnclickTask() {
    RequestPanel("Page_Task", UILevel::PopUp);
}
void Page_DataUI::OnclickSetUp() {
    RequestPanel("Page_SetUp", UILevel::PopUp);
}
void Page_DataUI::OnclickDoubleIcome() {
    RequestPanel("Page_DoubleIcome", UILevel::PopUp);
}
// Both plus buttons open the same panel, and the last argument tells it which currency was asked
// for.
void Page_DataUI::OnClickAddDiamond() {
    RequestPanel("Page_ADReward", UILevel::PopUp, "Diamond");
}
void Page_DataUI::OnClickAddMoney() {
    RequestPanel("Page_ADReward", UILevel::PopUp, "Money");
}
// As a tap on the vault: the camera flies to it and the vault sheet opens there.
void Page_DataUI::OnclickTreasury() {
    PanelFlow::OpenVaultUpgrade();
}
void Page_DataUI::OnclickCalendar() {
    RequestPanel("Page_Collection", UILevel::PopUp);
}
void Page_DataUI::OnclickDailyBonus() {
    RequestPanel("Page_DailyBonus", UILevel::PopUp);
}
// The home view is derived from the map's own points, fitted between the top and bottom bands. It
// is a snapshot, so it is computed again when the tutorial ends and the centre has grown. Without
// a camera or a map the home stays as it was.
void Page_DataUI::FrameOpeningView() {
    CameraManager* camera = GameEntry::Camera();
    MapManager* map = MapManager::Existing();
    if (camera && map) camera->FrameHome(map->OpeningViewPoints(), kTopBand, kBottomBand);
}

void Page_DataUI::OnclickRecentre() {
    if (CameraManager* camera = GameEntry::Camera()) camera->GoHome();
}
void Page_DataUI::OnclickLuckySpin() {
    RequestPanel("Page_LuckySpin", UILevel::PopUp);
}

// --- counters ---------------------------------------------------------------------------------

double Page_DataUI::IncomePerMinute() {
    // The speed of all buildings times the finance factor: 200 a minute with a factor of 1.5 gives
    // 300. With no data manager the income counts as 0.
    DataManager* data = GameEntry::Data();
    return data ? data->AllBuildIncomeSpeed() * data->FinanceBuffNum() : 0.0;
}

std::string Page_DataUI::IncomeText() {
    std::string text = GameEntry::Data() ? UtilExtension::double2String(IncomePerMinute()) : std::string("0");
    text.append(PanelKit::PerMinute());
    // The paused mark follows the figure instead of replacing it, so the player still sees what
    // the centre would earn.
    if (IsVaultFull()) text.append(" ").append(UtilExtension::AsLocalization("收入暂停"));
    return text;
}

bool Page_DataUI::IsVaultFull() {
    const DataManager* data = GameEntry::Data();
    MapManager* map = MapManager::Existing();
    if (!data || !map) return false;
    const double capacity = data->CurCapacity(); // read once: it runs every frame
    // Without this check an empty wallet beside a missing capacity would count as full, since 0 >=
    // 0 holds.
    if (capacity <= 0.0) return false;
    const BuildingBase* vault = map->GetBuilding(BuildingID::金库);
    // Full means at or over the capacity, and only for a vault that has been built: 500 of 500 is
    // full, 499 of 500 is not.
    return vault && vault->Data && vault->Data->Level() >= 1 && data->Money() >= capacity;
}

// Shown as the wallet reaches the vault's capacity; one toast each time it fills.
void Page_DataUI::RefreshVaultWall() {
    const bool full = IsVaultFull();
    // Toasted when it fills during play, not for a wallet that was full when the game opened.
    if (full && !vaultFull_ && vaultChecked_) PanelKit::ShowTips("金库已满提示");
    // Stored after the comparison above, so the toast comes on the step from not full to full. It
    // can come again only after the wallet has been seen below the capacity.
    vaultFull_ = full;
    vaultChecked_ = true;
    SetActive(Image_VaultFull, full);
    SetActive(Image_TreasuryTip, full);
    if (Text_IcomeSpeed) Text_IcomeSpeed->color = full ? HudColors::PausedRed : HudColors::Gold;
}

// The text is formatted again only when what it shows changed: the figure, the paused mark,
// the language or the label itself (a reopened HUD has a new one).
void Page_DataUI::RefreshIncomeText() {
    const LocalizationManager* localization = GameEntry::Localization();
    // Everything the text depends on goes into this snapshot. If IncomeText starts to show
    // something else, that has to be added here, or the label would keep its old text.
    const IncomeShown now{Text_IcomeSpeed, IncomePerMinute(), vaultFull_,
                          localization ? static_cast<int>(localization->curLanguage) : -1};
    // The snapshot is empty until the first call, so the first call writes the text whatever the
    // figures are.
    if (incomeShown_ && *incomeShown_ == now) return;
    incomeShown_ = now;
    SetText(Text_IcomeSpeed, IncomeText());
}

// Repaints all the counters and badges in one pass, on opening and on RefreshDataUI. It needs the
// data manager; a missing map or study manager only means that nobody counts as busy.
void Page_DataUI::updateInfo() {
    DataManager* data = GameEntry::Data();
    if (!data) return;
    SetText(Text_MoneyNumber, UtilExtension::double2String(data->Money()));
    SetText(Text_DiamonNumber, UtilExtension::double2String(data->Diamond()));

    const MapManager* map = MapManager::Existing();
    const int builders = data->WorkerNum();
    // Each entry in the building list takes up one builder, so 3 builders with 1 entry show as
    // "2/3".
    const int busyBuilders = map ? static_cast<int>(map->BuildingList().size()) : 0;
    SetText(Text_WorkerNumber, std::to_string(builders - busyBuilders) + "/" + std::to_string(builders));
    const StudyManager* study = StudyManager::Existing();
    const int researchers = data->ResearcherNum();
    // Researchers are counted in the same way: 2 of them with 2 studies running show as "0/2".
    const int busyResearchers = study ? static_cast<int>(study->StudyingItemList().size()) : 0;
    SetText(Text_StudyNumber,
            std::to_string(researchers - busyResearchers) + "/" + std::to_string(researchers));

    SetText(Text_IcomeSpeed, IncomeText());
    // An unbuilt vault has no capacity: the bar stays as it is rather than divide by zero.
    if (map && Image_MoneyProgress) {
        MapManager* mutableMap = MapManager::Existing();
        BuildingBase* vault = mutableMap->GetBuilding(BuildingID::金库);
        // The fill is the wallet's share of the capacity: 250 in a vault for 1000 fills a quarter
        // of the bar.
        if (vault && vault->Data && vault->Data->Level() >= 1 && data->CurCapacity() > 0.0)
            Image_MoneyProgress->SetFillAmount(static_cast<float>(data->Money() / data->CurCapacity()));
    }
    RefreshStudyTip();
    RefreshTaskTip();
    RefreshBonusTips();
}

void Page_DataUI::RefreshBonusTips() {
    SetActive(Image_DailyBonusTip, DailyBonus::CanClaim());
    SetActive(Image_LuckySpinTip, LuckySpin::FreeSpinReady());
    // One claimable coat is enough to light the calendar badge, so the loop ends at the first one
    // it finds.
    bool milestone = false;
    for (int coat = 0; coat < DoggyModel::CoatCount() && !milestone; ++coat)
        milestone = DogCollection::CanClaim(DoggyModel::CoatName(coat));
    SetActive(Image_CalendarTip, milestone);
}

void Page_DataUI::RefreshStudyTip() {
    if (!Image_StudyTip) return;
    const StudyManager* study = StudyManager::Existing();
    const DataManager* data = GameEntry::Data();
    // The badge needs both something to start or finish and a free researcher. With 2 researchers
    // and 2 running studies, 2 > 2 is false and it stays off. It also stays off while either
    // manager is missing.
    bool show = false;
    if (study && data)
        show = (study->CanStudy() || study->CanStudyFinishNow()) &&
               data->ResearcherNum() > static_cast<int>(study->StudyingItemList().size());
    Image_StudyTip->SetActive(show);
}

void Page_DataUI::RefreshTaskTip() {
    if (!Image_TaskTip) return;
    const TaskManager* tasks = TaskManager::Existing();
    Image_TaskTip->SetActive(tasks && tasks->HasReady2CompleteTask());
}

// A lighter pass than updateInfo: it rechecks these two badges and leaves the counters alone.
void Page_DataUI::UpdateAllButtonBoolShowTip() {
    RefreshStudyTip();
    RefreshTaskTip();
}

void Page_DataUI::Update() {
    StudyManager* study = StudyManager::Existing();
    StudyItemData* first = study ? study->GetMinTimerWorkdingStudy() : nullptr;
    // While the tween from WaitStudy is active it owns the research bar. Without this check both
    // would write the fill in the same frame.
    const bool counting = studyCountdown_ && studyCountdown_->IsActive();
    if (!counting) {
        // The bar is up only while a study runs. A study of 120 with 30 left fills it to (120 -
        // 30) / 120 = 0.75, and the length is checked above zero before the division.
        SetActive(Image_MinItemProgressBg, first != nullptr);
        // The bar runs over the research's own length (after the staff's reduction).
        if (first && Image_MinItemProgress && first->StudyTime() > 0)
            Image_MinItemProgress->SetFillAmount(
                static_cast<float>(first->StudyTime() - first->RemainingTime()) /
                static_cast<float>(first->StudyTime()));
    }
    // A running study changes with the clock, so its badge is checked each frame instead of
    // waiting for an event.
    if (study && !study->StudyingItemList().empty()) RefreshStudyTip();
    // Only the remaining time is refreshed here; the background behind it is switched by the
    // StarDoubleIncome event.
    if (AdsManager* ads = GameEntry::Ads(); ads && ads->IsDouble())
        SetText(Text_IncomeDoubleRemainTime, Util::Instance()->Second2Times(ads->DoubleRemainingTime()));
    // Must come before RefreshIncomeText, which compares vaultFull_. The other way round, the
    // paused mark would appear a frame late.
    RefreshVaultWall();
    // The button is offered only when the view has left home and the player may move the camera.
    if (const CameraManager* camera = CameraManager::Existing())
        SetActive(Button_Recentre, camera->IsAwayFromHome() && camera->IsEnableCameraTouch());
    RefreshIncomeText();
    PulseTips();
}

// The hint badges breathe so that they catch the eye.
void Page_DataUI::PulseTips() {
    // Unscaled time keeps the badges breathing when the game's time is slowed or stopped.
    pulseClock_ += game().time().unscaledDeltaTime;
    // The scale swings between 0.88 and 1.12, and at 6 radians a second one breath takes about
    // 1.05 seconds.
    const float s = 1.0f + 0.12f * static_cast<float>(std::sin(pulseClock_ * 6.0));
    // One clock drives all the badges, so they beat together. A hidden badge is skipped and joins
    // the common beat as soon as it is shown.
    for (GameObject* tip : {Image_StudyTip, Image_TaskTip, Image_TreasuryTip, Image_DailyBonusTip,
                            Image_LuckySpinTip, Image_CalendarTip})
        if (tip && tip->activeSelf()) tip->transform().localScale = {s, s, 1.0f};
}

// --- events -----------------------------------------------------------------------------------

void Page_DataUI::DoEvent(EventID eventID, const EventParams& params) {
    switch (eventID) {
    case EventID::RefreshDataUI:
        updateInfo();
        break;
    case EventID::HideOrShow:
        ApplyShowFlag();
        break;
    case EventID::RefreshTaskUI:
    case EventID::RefreshBuildingUI:
    case EventID::RefreshBuildingItemUI:
        // A claim, a finished construction or an item's level can make a task claimable.
        RefreshTaskTip();
        break;
    case EventID::StarDoubleIncome:
        // The first argument is the switch: any value but 0 means that the doubling has started.
        ShowDoubleBackground(ArgToInt(params, 0) != 0);
        break;
    case EventID::AddDiaOrMonVfx:
        // The arguments are the kind of reward and its amount, in that order; LandReward explains
        // the kinds.
        LandReward(ArgToInt(params, 0), ArgToDouble(params, 1));
        break;
    case EventID::FinishAllGuide:
        ShowAllForPlay();
        // The player's own play starts on the centre as it now stands, the next lot in view.
        FrameOpeningView();
        if (CameraManager* camera = GameEntry::Camera()) camera->GoHome();
        // Both start once per run, whoever asks first.
        if (DoggyManager* doggies = GameEntry::Doggy()) doggies->CreateDoggies();
        if (GameManager* gm = GameEntry::GM()) gm->StartRevenuAction();
        break;
    default:
        break;
    }
}

void Page_DataUI::ApplyShowFlag() {
    GameManager* gm = GameEntry::GM();
    // The alpha is changed and the objects stay active, so the HUD goes on updating while it can't
    // be seen. The condition groups as (no manager or flag set), so a missing game manager leaves
    // the HUD visible.
    if (canvasGroup) canvasGroup->alpha = !gm || gm->ShowTopUI ? 1.0f : 0.0f;
}

void Page_DataUI::ShowDoubleBackground(bool on) {
    if (on) {
        // The long and the short background swap places. The middle one is left as it is when the
        // doubling starts and is cleared when it ends.
        SetActive(Image_BgLong, true);
        SetActive(Image_BgShort, false);
    } else {
        SetActive(Image_BgLong, false);
        SetActive(Image_BgMiddle, false);
        SetActive(Image_BgShort, true);
    }
}

// Plays a reward in two stages. The first burst and its sound come at once; the second burst, the
// currency's own sound and the credit follow after kLandDelay. Kind 1 is diamonds, anything above
// is money, and a kind below 1 is ignored.
void Page_DataUI::LandReward(int kind, double amount) {
    if (kind < 1) return;
    const bool diamonds = kind == 1;
    if (RewardBurst* burst = diamonds ? DVFX1 : MVFX1) burst->Play();
    PlaySound(kBoomSound);
    // Held as a reference that is looked up on landing, because the burst may be gone by then; in
    // that case only the picture is skipped.
    const Platform::ObjectRef<RewardBurst> arrival(diamonds ? DVFX2 : MVFX2);
    // Money in the air still needs its room in the vault: a panel that offers the next reward
    // meanwhile counts it (DataManager::CollectableMoney).
    if (DataManager* data = GameEntry::Data(); data && !diamonds) data->NoteMoneyOnTheWay(amount);
    // The credit does not depend on the HUD still being there: the reward was granted.
    UtilExtension::Delay2Do(this, static_cast<float>(kLandDelay), [arrival, diamonds, amount] {
        if (RewardBurst* land = arrival.Get()) land->Play();
        DataManager* data = GameEntry::Data();
        if (diamonds) {
            PlaySound(kDiamondSound);
            if (data) data->AddDiamond(amount);
        } else {
            PlaySound(kCoinSound);
            if (data) {
                // Takes back exactly what was noted at the start, before the money is added. For a
                // reward of 500 the note goes up by 500 and down again here, so the sum is not
                // counted both in the air and in the wallet.
                data->NoteMoneyOnTheWay(-amount);
                data->AddMoney(amount);
            }
        }
    });
}

// --- buttons the tutorial and the unlock dialog drive -----------------------------------------

GameObject* Page_DataUI::ButtonForIcon(const std::string& name) const {
    // The names must match those IconShow tests for its icons; an unknown name gives null, and
    // IconShow then does nothing.
    if (name == "Task") return Button_Task;
    if (name == "Study") return Button_Study;
    if (name == "LuckySpin") return Button_LuckPain;
    return nullptr;
}

// Reveals a HUD button with a small show: the icon scales up where it stands, waits half a second,
// then travels to the button's place within the given time. On arrival the icon is hidden and the
// real button takes over.
void Page_DataUI::IconShow(const std::string& IconName, float time, const std::function<void()>& action) {
    GameObject* icon = IconName == "Task"        ? Image_TaskIconShow
                       : IconName == "Study"     ? Image_StudyIconShow
                       : IconName == "LuckySpin" ? Image_LuckySpinIconShow
                                                 : nullptr;
    GameObject* button = ButtonForIcon(IconName);
    // With an unknown name or an absent control nothing is shown and the action is not called.
    if (!icon || !button) return;
    icon->SetActive(true);
    Platform::RectTransform* iconRect = RectOfObject(icon);
    Platform::RectTransform* parentRect = RectOfObject(icon->parent());
    // The flight and its end come later, when the panel's tree may be gone, so both objects are
    // looked up again through these references before each use.
    const Platform::ObjectRef<GameObject> iconRef(icon), buttonRef(button);
    // Handed to DoScale as the follow-up to the scaling, so the positions are measured when the
    // flight begins and not when IconShow is called.
    auto fly = [this, iconRect, parentRect, iconRef, buttonRef, time, action] {
        if (!iconRef.Get() || !buttonRef.Get()) return;
        // There is one slot for a flying icon, so a new flight ends the earlier one.
        if (iconMove_) iconMove_->Kill();
        // The button's centre in the icon's parent space (both sit on centre anchors there).
        const glm::vec2 target =
            parentRect ? parentRect->ScreenToLocal(RectOfObject(buttonRef.Get())->ScreenCentre())
                       : RectOfObject(buttonRef.Get())->anchoredPosition();
        const glm::vec2 start = iconRect->anchoredPosition();
        // The value k runs from 0 to 1 and blends the two points: from (0, 0) to (200, -400), k =
        // 0.5 puts the icon at (100, -200).
        auto move = Platform::TweenManager::Of(game()).Value(
            0.0, 1.0, time, [iconRect, iconRef, start, target](double k) {
                if (iconRef.Get())
                    iconRect->SetAnchoredPosition(start + (target - start) * static_cast<float>(k));
            });
        move->SetDelay(0.5).SetEase(Platform::Ease::Linear);
        move->OnComplete([iconRef, buttonRef, action] {
            // The icon goes as the button comes, so that the same picture is not seen twice. The
            // guide is told next and the caller's action runs last, when the button is already up.
            if (GameObject* i = iconRef.Get()) i->SetActive(false);
            if (GameObject* b = buttonRef.Get()) b->SetActive(true);
            SendGuideArrival();
            if (action) action();
        });
        iconMove_ = move;
    };
    Util::Instance()->DoScale(&icon->transform(), fly);
}

void Page_DataUI::ShowSecondTaskTip(float num) {
    // The flag is set when the tip is requested, not when the hand appears, so it stays set even
    // if the page closes during the wait.
    Progress::SetBool(UserData::BoolShowTaskTips, true);
    game().routines().Stop(this, kTaskTipRoutine);
    // The routine's function is called twice and needs to know which call it is in, so the flag is
    // shared. The first call shows the hand and returns num as the next wait; the second hides it
    // and returns nothing, which ends the routine. With num = 3 the hand stays for 3 seconds.
    auto shown = std::make_shared<bool>(false);
    game().routines().Start(this, kTaskTipRoutine, kSecondTaskTipDelay,
                            [this, shown, num]() -> std::optional<double> {
                                if (!*shown) {
                                    *shown = true;
                                    ShowTaskTip(true);
                                    return static_cast<double>(num);
                                }
                                ShowTaskTip(false);
                                return std::nullopt;
                            });
}

// Some of these buttons are also switched by GuideCloseAllUi and LuckySpinCloseUi, so for those
// the last call decides.
void Page_DataUI::ShowLeftDownButton(bool Ison) {
    for (GameObject* b : {Button_LuckPain, Button_IcomeDouble, Button_Treasury, Button_Setup})
        SetActive(b, Ison);
}

// Moves the hand only when showing it; hiding leaves it where it was. The target goes through
// screen coordinates because the button and the hand need not share a parent. It is measured at
// each show, so a button that has moved since is still hit.
void Page_DataUI::ShowTaskTip(bool IsShow) {
    if (!Transform_SkeletonGraphicTaskTip) return;
    if (IsShow && Button_Task) {
        // The fingertip on the task button, in the hand's parent space.
        Platform::RectTransform* parentRect = RectOfObject(Transform_SkeletonGraphicTaskTip->parent());
        const glm::vec2 target = parentRect
                                     ? parentRect->ScreenToLocal(RectOfObject(Button_Task)->ScreenCentre())
                                     : RectOfObject(Button_Task)->anchoredPosition();
        if (auto* hand = Transform_SkeletonGraphicTaskTip->GetComponent<PointingHand>())
            hand->PointAt(target + glm::vec2(0.0f, -12.0f));
    }
    Transform_SkeletonGraphicTaskTip->SetActive(IsShow);
}

// Slides a side button in or out within its parent. Going in, the parent is switched on before the
// slide so that it can be seen; going out, it is switched off only afterwards.
void Page_DataUI::ShowAdsButton(Platform::Transform* transform, bool BoolIsOn) {
    if (!transform) return;
    GameObject* object = transform->gameObject();
    Platform::RectTransform* rect = RectOfObject(object);
    if (!rect) return;
    GameObject* parent = object->parent();
    const Platform::ObjectRef<GameObject> parentRef(parent);
    if (BoolIsOn && parent) {
        parent->SetActive(true);
        parent->SetAsLastSibling();
    }
    // The slide starts from wherever the button is now, so turning round halfway does not make it
    // jump.
    const glm::vec2 from = rect->anchoredPosition();
    const glm::vec2 to = BoolIsOn ? glm::vec2(0.0f) : glm::vec2(kSideButtonOut, 0.0f);
    const Platform::ObjectRef<GameObject> self(object);
    auto slide = Platform::TweenManager::Of(game()).Value(0.0, 1.0, 0.25, [rect, self, from, to](double k) {
        if (self.Get()) rect->SetAnchoredPosition(from + (to - from) * static_cast<float>(k));
    });
    slide->SetEase(Platform::Ease::InOutQuad).SetTarget(object);
    // This delay matches the 0.25 seconds of the slide. If one is changed the other must follow,
    // or the button would vanish before it is out.
    if (!BoolIsOn)
        game().routines().Delay(this, 0.25, [parentRef] {
            if (GameObject* p = parentRef.Get()) p->SetActive(false);
        });
}

// The plus buttons sit inside the two counter backgrounds, so hiding those takes them away as
// well.
void Page_DataUI::GuideCloseAllUi() {
    for (GameObject* b : {Button_Task, Image_LeftBg, Image_RightBg, Button_Setup, Button_Calendar})
        SetActive(b, false);
}

// The daily bonus goes together with the study button, so a tutorial step that hides the one hides
// both.
void Page_DataUI::StudyButtonCloseUi() {
    SetActive(Button_Study, false);
    SetActive(Button_DailyBonus, false);
}

void Page_DataUI::LuckySpinCloseUi() {
    SetActive(Button_LuckPain, false);
}

void Page_DataUI::ShowSpeedUpProgress(bool IsOn) {
    SetActive(Transform_SpeedUpProgress, IsOn);
}

// Each call starts the full wait again, so the button slides out kSpeedUpHideSeconds after the
// latest call. The routine returns no next wait and so runs once.
void Page_DataUI::Wait90SHide() {
    game().routines().Stop(this, kSpeedUpRoutine);
    game().routines().Start(this, kSpeedUpRoutine, kSpeedUpHideSeconds, [this]() -> std::optional<double> {
        if (btn_SpeedUp) ShowAdsButton(&btn_SpeedUp->gameObject()->transform(), false);
        return std::nullopt;
    });
}

// Unlike ShowSecondTaskTip this sets no end: the hand stays until something calls
// ShowTaskTip(false).
void Page_DataUI::ShowTaskTipCortine() {
    game().routines().Delay(this, kTaskTipCortineSeconds, [this] { ShowTaskTip(true); });
}

// Runs the research bar as one smooth tween, where maxCd is the whole length and curCd the time
// still left. Until it ends, Update leaves the bar alone.
void Page_DataUI::WaitStudy(int maxCd, int curCd) {
    StudyManager* study = StudyManager::Existing();
    if (!Image_MinItemProgress) return;
    // With no running study the bar is emptied and hidden. The check on maxCd also guards the
    // division below.
    if (!study || !study->GetMinTimerWorkdingStudy() || maxCd <= 0) {
        Image_MinItemProgress->SetFillAmount(0.0f);
        SetActive(Image_MinItemProgressBg, false);
        return;
    }
    if (studyCountdown_) studyCountdown_->Kill();
    // The bar starts at the part already done: 60 in all with 45 left gives 15 / 60 = 0.25, and
    // the tween takes it from there to 1 in 45 seconds.
    const float start = static_cast<float>(maxCd - curCd) / static_cast<float>(maxCd);
    Image_MinItemProgress->SetFillAmount(start);
    SetActive(Image_MinItemProgressBg, true);
    const Platform::ObjectRef<Platform::Image> bar(Image_MinItemProgress);
    const Platform::ObjectRef<GameObject> bg(Image_MinItemProgressBg);
    auto tween = Platform::TweenManager::Of(game()).Value(start, 1.0, curCd, [bar](double fill) {
        if (Platform::Image* b = bar.Get()) b->SetFillAmount(static_cast<float>(fill));
    });
    tween->SetEase(Platform::Ease::Linear);
    // Leaves the bar empty and hidden. Once the tween is no longer active, Update takes over and
    // shows the bar again if another study is running.
    tween->OnComplete([bar, bg] {
        if (Platform::Image* b = bar.Get()) b->SetFillAmount(0.0f);
        if (GameObject* g = bg.Get()) g->SetActive(false);
    });
    // Kept so that Update can see the countdown, the next call can replace it and OnClose can end
    // it.
    studyCountdown_ = tween;
}

} // namespace Quillon
