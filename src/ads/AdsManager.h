#pragma once
// The state that rewarded advertisements buy: the double-income timer (30 minutes per
// advertisement, at most 2 hours, counted on the wall clock so that it runs while the game is
// closed) and the day's count of double-income advertisements (the fourth earns a bonus).
// Everything lives in the stored settings and is re-read on every access.
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"

namespace Quillon {

class AdsManager : public ManagerSingleton<AdsManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "AdsManager";
    static constexpr int kSecondsPerAd = 1800;
    static constexpr int kMaxDoubleSeconds = 7200;
    static constexpr int kBonusAdCount = 4;

    void OnSingletonInit() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool IsDouble() const;
    void SetIsDouble(bool value);
    int LookDoubleAdsTimes() const;
    void SetLookDoubleAdsTimes(int value);
    double BegainDoubleDate() const;
    void SetBegainDoubleDate(double oleDate);
    double GetDoubleRewardTime() const;
    void SetGetDoubleRewardTime(double oleDate);
    int CurDoubleTime() const;
    void SetCurDoubleTime(int seconds);

    // Seconds of doubled income left (negative once run out; far negative with no start stored).
    int DoubleRemainingTime() const;
    double currentTime() const;

    void SetDoubleBegain();
    void AddCurDoubleTime();
    void SetDoubleGetRewardTime();
    void ResetDoubleGetRewardTime();
    void ResetLookDoubleGuanggaoTimes();
    bool DoubleIcomeBoolNewDays() const;

    // Starts or extends the doubling by 30 minutes (at most two hours banked) and tells the HUD.
    void ExtendDouble();
    // A watched double-income advertisement: starts or extends the doubling and counts the ad.
    // True when this was the day's fourth, which earns the dialog's diamond bonus.
    bool AddDoubleIncomeByAd();

private:
    // Restores doubling from the stored timer, tells the HUD, and resets the day's count.
    void Rederive();
};

} // namespace Quillon
