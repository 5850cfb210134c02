#pragma once
// Runs the game once start-up is done: launches play, pays the centre's income into the wallet
// every 5 seconds while the game is open, stamps the last-seen time that offline income and the
// daily counter depend on, and reacts to the application losing and regaining focus. It also
// carries the run-wide flags that panels and visitors read.
#include "core/EventID.h"
#include "core/ManagerSingleton.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Quillon {

namespace Platform {
class Text;
class Image;
} // namespace Platform

class SharedAllBuilding;

class GameManager : public ManagerSingleton<GameManager> {
public:
    static constexpr const char* kSingletonName = "GameManager";
    static constexpr double kRevenuePeriod = 5.0;   // seconds of game time per payment
    static constexpr double kCountUpSeconds = 0.3;  // the HUD's money roll-up before paying
    static constexpr double kRollUpGrace = 0.05;    // a killed roll-up's payment comes this late
    static constexpr double kLastSeenPeriod = 60.0; // seconds between "LastTime" stamps
    static constexpr double kOfflineDialogMinutes = 8.0;
    static constexpr double kLoadingSeconds = 3.0; // the loading bar, when no loading panel opens

    // The buildings the tutorial's dog collected for its visit: the dog tree's own list (the
    // variable is shared, so the list stays current while the dog visits); empty before.
    std::shared_ptr<SharedAllBuilding> DoggyHasAllBuilding;
    int GMCount = 0;
    int EventLength = 0;
    int LoopTimes = 2;
    bool ShowTopUI = true;
    bool ShowUI = true;
    bool InGame = false;

    // The HUD's money text and vault bar, which the revenue roll-up drives; registered by the
    // HUD when it opens (weak: a closed HUD simply stops being driven).
    Platform::ObjectRef<Platform::Text> DataUI_MoneyText;
    Platform::ObjectRef<Platform::Image> DataUI_MoneyProgress;

    void OnSingletonInit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
    // Counts the time in play for the statistics.
    void Update() override;

    void Launcher();
    // The start of play, when the loading screen closes.
    void OnLoadingFinished();
    // Starts the revenue chain; a second call while it runs does nothing.
    void StartRevenuAction();
    bool RevenueRunning() const { return revenueRunning_; }
    void SetOfflineDate();
    void GetLastTime();

    // Five seconds of the per-minute income, rounded to the nearest whole number (halves to
    // even) and multiplied by the income multiplier: what one revenue cycle pays.
    static double RevenuePayment(double incomePerMinute, double financeBuff);

private:
    void StampLastTime();
    void ScheduleRevenueCycle();
    void RunRevenueCycle();
    void PayRevenue(double reward);
    void OpenOfflineDialogIfDue(bool needTutorial);

    bool revenueRunning_ = false;
    bool playStarted_ = false;
    bool hasFocus_ = true;
};

} // namespace Quillon
