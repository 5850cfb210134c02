#include "progression/GameManager.h"

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/PopupGate.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/GuideProgress.h"
#include "data/Progress.h"
#include "data/Statistics.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "visitors/DoggyManager.h"

#include <cmath>

namespace Quillon {

namespace {
constexpr const char* kLastSeenRoutine = "GetLastTime";
constexpr const char* kRevenueRoutine = "StartRevenue";

bool TutorialComplete() {
    return GuideProgress::IsComplete();
}
} // namespace

void GameManager::OnSingletonInit() {
    EventLength = EnumCount<EventID>();
    GMCount = 0;
}

void GameManager::Launcher() {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlayMusic("TX_Sn_bgm", true);

    // The managers whose timers run on the wall clock must exist from the first frame: research
    // that became due while the game was closed completes at once, doubling that ran out ends.
    GameEntry::Study();
    GameEntry::Task();
    GameEntry::Ads();
    // The tutorial's manager too: its step classes must be known before any tree is read.
    GameEntry::Guide();
    // Every capped money add asks the tutorial whether a step is due.
    if (DataManager* data = GameEntry::Data())
        data->SetMoneyAddedHook([] {
            if (GuideManager* guide = GameEntry::Guide()) guide->CheckGuide();
        });

    // The finished tutorial starts the revenue loop (the HUD does the same; one chain runs).
    if (EventManager* bus = GameEntry::Event())
        bus->Register(EventID::FinishAllGuide,
                      EventHandler{this, 0, [this](int, const EventParams&) { StartRevenuAction(); }});

    // The HUD's template and opener were registered by the UI's install step.
    RequestPanel("Page_DataUI", UILevel::Common);
    // The loading screen starts play when its bar is full; without one, a timer of the bar's
    // length does.
    if (!RequestPanel("Page_Loading", UILevel::Common))
        if (Platform::Game* game = Platform::Game::Current())
            game->routines().Delay(this, kLoadingSeconds, [this] { OnLoadingFinished(); });

    if (TutorialComplete()) StartRevenuAction();
}

void GameManager::OnDestroy() {
    Statistics::Flush();
    if (EventManager* bus = EventManager::Existing()) bus->UnRegister(EventID::FinishAllGuide, this, 0);
}

void GameManager::OnLoadingFinished() {
    if (playStarted_) return;
    playStarted_ = true;
    if (DoggyManager* doggies = GameEntry::Doggy()) {
        if (TutorialComplete())
            doggies->CreateDoggies();
        else
            doggies->CreateOneDoggy(); // the tutorial follows this one dog
    }
    OpenOfflineDialogIfDue(false);
    // A new day is judged against the last session's stamp, before the stamp below.
    const bool newDay = GameEntry::Data() && GameEntry::Data()->BoolNewDays();
    SetOfflineDate();
    if (newDay) GameEntry::Data()->AdvanceDaily();
    if (GuideManager* guide = GameEntry::Guide()) guide->CheckGuide();
    InGame = true;
}

void GameManager::OpenOfflineDialogIfDue(bool needTutorial) {
    DataManager* data = GameEntry::Data();
    if (!data) return;
    if (needTutorial && !TutorialComplete()) return;
    if (data->GetLixianTime() >= kOfflineDialogMinutes)
        OpenPopupWhenFree("Page_LiXian", [] { RequestPanel("Page_LiXian", UILevel::PopUp); });
}

// --- revenue -------------------------------------------------------------------------------

double GameManager::RevenuePayment(double incomePerMinute, double financeBuff) {
    const double reward = incomePerMinute / 60.0 * kRevenuePeriod;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const auto whole = static_cast<int64_t>(std::nearbyint(reward));
    return financeBuff * static_cast<double>(whole);
}

void GameManager::StartRevenuAction() {
    if (revenueRunning_) return;
    revenueRunning_ = true;
    ScheduleRevenueCycle();
}

void GameManager::ScheduleRevenueCycle() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
    game->routines().Start(this, kRevenueRoutine, kRevenuePeriod, [this]() -> std::optional<double> {
        RunRevenueCycle();
        return std::nullopt;
    });
}

void GameManager::RunRevenueCycle() {
    DataManager* data = GameEntry::Data();
    Platform::Game* game = Platform::Game::Current();
    if (!data || !game) return;
    const double reward = data->AllBuildIncomeSpeed() / 60.0 * kRevenuePeriod;
    const double start = data->Money();
    const double target = data->GetAddMoney(reward);
    if (start >= target) {
        PayRevenue(reward);
        ScheduleRevenueCycle();
        return;
    }
    // The cycle pays once, when the HUD's roll-up ends; the roll-up is only a display, so should
    // it be killed before its end (the HUD closed, its tweens stopped) or never start (no HUD),
    // the payment comes a moment after the roll-up's length all the same, and the chain goes on.
    auto paid = std::make_shared<bool>(false);
    auto finish = [this, reward, paid] {
        if (*paid) return;
        *paid = true;
        PayRevenue(reward);
        ScheduleRevenueCycle();
    };
    if (Platform::Text* text = DataUI_MoneyText.Get())
        if (Util* util = GameEntry::Util())
            util->RunText(text, start, target, finish, DataUI_MoneyProgress.Get());
    game->routines().Delay(this, kCountUpSeconds + kRollUpGrace, finish);
}

void GameManager::PayRevenue(double reward) {
    DataManager* data = GameEntry::Data();
    if (!data) return;
    const auto whole = static_cast<int64_t>(std::nearbyint(reward));
    data->AddMoney(data->FinanceBuffNum() * static_cast<double>(whole));
    Statistics::NoteIncome(data->AllBuildIncomeSpeed() * data->FinanceBuffNum());
}

// --- last seen and focus ---------------------------------------------------------------------

void GameManager::StampLastTime() {
    Progress::SetDouble(UserData::LastTime, Progress::NowOle());
}

void GameManager::SetOfflineDate() {
    GetLastTime();
}

// Stamps at once, then every minute of game time; one chain at a time.
void GameManager::GetLastTime() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
    game->routines().Stop(this, kLastSeenRoutine);
    StampLastTime();
    game->routines().Start(this, kLastSeenRoutine, kLastSeenPeriod, [this]() -> std::optional<double> {
        StampLastTime();
        return kLastSeenPeriod;
    });
}

void GameManager::Update() {
    if (!InGame || !hasFocus_) return;
    if (Platform::Game* game = Platform::Game::Current())
        Statistics::AddSecondsPlayed(game->time().unscaledDeltaTime);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    if (!InGame) return;
    if (!hasFocus) Statistics::Flush();
    Platform::Game* game = Platform::Game::Current();
    if (!hasFocus) {
        StampLastTime();
        if (game) game->routines().Stop(this, kLastSeenRoutine);
        return;
    }
    DataManager* data = GameEntry::Data();
    if (!data) return;
    OpenOfflineDialogIfDue(true);
    // Whether a new day began is judged against the last stamp, before the stamp below
    // overwrites it with now.
    const bool newDay = data->BoolNewDays();
    GetLastTime();
    if (newDay) data->AdvanceDaily();
}

} // namespace Quillon
