/*
 * Keeps the double-income timer as a stored start date and a number of banked seconds; the time
 * left is worked out from these and the clock, not counted down. ExtendDouble moves the start to
 * now and banks what was left plus one advertisement's worth. Update ends the doubling when
 * nothing is left, and Rederive brings the stored flag back in line with the timer. A separate
 * count of watched advertisements earns the bonus, and the bonus date helps decide when that count
 * is cleared.
 */
#include "ads/AdsManager.h"

#include "core/GameEntry.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "data/WallTimer.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

AdsManager* GameEntry::Ads() {
    return AdsManager::Instance();
}

bool AdsManager::IsDouble() const {
    return Progress::GetBool(UserData::BoolInDouble, false);
}
void AdsManager::SetIsDouble(bool value) {
    Progress::SetBool(UserData::BoolInDouble, value);
}
int AdsManager::LookDoubleAdsTimes() const {
    return Progress::GetInt(UserData::LookAdsDoubleTimes, 0);
}
void AdsManager::SetLookDoubleAdsTimes(int value) {
    Progress::SetInt(UserData::LookAdsDoubleTimes, value);
}
double AdsManager::BegainDoubleDate() const {
    // A start ahead of the clock is taken as now (0 stays "none").
    return WallTimer::StartDate(UserData::AdsStarDoubleBegainTime, 0.0);
}
void AdsManager::SetBegainDoubleDate(double oleDate) {
    Progress::SetDouble(UserData::AdsStarDoubleBegainTime, oleDate);
}
double AdsManager::GetDoubleRewardTime() const {
    // A bonus dated ahead of the clock counts as today's, so setting the clock back does not
    // open a second bonus day.
    return WallTimer::MarkDate(UserData::AdsGetDoubleRewardTime, 0.0);
}
void AdsManager::SetGetDoubleRewardTime(double oleDate) {
    Progress::SetDouble(UserData::AdsGetDoubleRewardTime, oleDate);
}
int AdsManager::CurDoubleTime() const {
    return Progress::GetInt(UserData::AdsStarDoubleTime, 0);
}
void AdsManager::SetCurDoubleTime(int seconds) {
    Progress::SetInt(UserData::AdsStarDoubleTime, seconds);
}

double AdsManager::currentTime() const {
    return Progress::NowOle();
}

int AdsManager::DoubleRemainingTime() const {
    // The banked time is at most two hours, whatever a damaged save says.
    const double banked = static_cast<double>(std::min(CurDoubleTime(), kMaxDoubleSeconds));
    // Only whole elapsed seconds are taken off: with 3600 banked and 600.7 elapsed, 3000 remain.
    const double remaining = banked - std::trunc(WallTimer::Elapsed(BegainDoubleDate(), currentTime()));
    // A missing start (0, the year 1899) gives billions of seconds: keep it far negative.
    if (remaining < -2147483647.0) return -2147483647;
    // Converting a double outside the int range is undefined, so both ends are clamped before the
    // cast.
    if (remaining > 2147483647.0) return 2147483647;
    return static_cast<int>(remaining);
}

void AdsManager::SetDoubleBegain() {
    SetBegainDoubleDate(currentTime());
}

void AdsManager::AddCurDoubleTime() {
    // Must be read before the start moves to now, or the whole banked time would count as left.
    // With 1800 banked and 600 elapsed, 1200 is left and the new total is 3000.
    const int left = DoubleRemainingTime();
    SetBegainDoubleDate(currentTime());
    // Time that ran out counts as none left, so a late extension starts from a fresh 30 minutes.
    int total = (left > 0 ? left : 0) + kSecondsPerAd;
    // With 6000 seconds left, one more advertisement would make 7800, which is cut to 7200.
    if (total > kMaxDoubleSeconds - 1) total = kMaxDoubleSeconds;
    SetCurDoubleTime(total);
}

void AdsManager::SetDoubleGetRewardTime() {
    SetGetDoubleRewardTime(currentTime());
}
void AdsManager::ResetDoubleGetRewardTime() {
    SetGetDoubleRewardTime(0.0);
}

void AdsManager::ResetLookDoubleGuanggaoTimes() {
    SetLookDoubleAdsTimes(0);
    Platform::Log::Info("当前看广告次数为0次");
}

bool AdsManager::DoubleIcomeBoolNewDays() const {
    return Platform::OleDate::ToCivil(currentTime()).day !=
           Platform::OleDate::ToCivil(GetDoubleRewardTime()).day;
}

void AdsManager::ExtendDouble() {
    if (!IsDouble()) {
        // With the start at now nothing has elapsed, and Update and Rederive zero the bank when
        // they end a doubling, so the first advertisement then gives exactly 1800 seconds.
        SetDoubleBegain();
        SetIsDouble(true);
    }
    AddCurDoubleTime();
    Progress::Send(EventID::StarDoubleIncome, {IsDouble()});
    Progress::Send(EventID::RefreshDataUI);
}

bool AdsManager::AddDoubleIncomeByAd() {
    ExtendDouble();
    const int times = LookDoubleAdsTimes() + 1;
    SetLookDoubleAdsTimes(times);
    // The fourth advertisement and each later one stamp the bonus date, but only the fourth
    // returns true.
    if (times > kBonusAdCount - 1) SetDoubleGetRewardTime();
    return times == kBonusAdCount;
}

void AdsManager::OnSingletonInit() {
    Platform::Log::Info("出现广告");
    Rederive();
}

// The flag is ignored: losing focus rederives the state just as gaining it does.
void AdsManager::OnApplicationFocus(bool) {
    Rederive();
}

void AdsManager::Rederive() {
    if (DoubleRemainingTime() >= 1 && CurDoubleTime() != 0) {
        SetIsDouble(true);
    } else {
        SetIsDouble(false);
        // The start date stays; if one is stored, the next Update finds no time left and clears
        // it.
        SetCurDoubleTime(0);
    }
    Progress::Send(EventID::StarDoubleIncome, {IsDouble()});
    if (LookDoubleAdsTimes() >= kBonusAdCount && DoubleIcomeBoolNewDays()) {
        ResetLookDoubleGuanggaoTimes();
        SetGetDoubleRewardTime(0.0);
        Platform::Log::Info("初始化当前的领取双倍奖励的时间为" + std::to_string(GetDoubleRewardTime()));
    }
}

void AdsManager::Update() {
    // Zero means no timer is stored. Update writes it when the doubling ends, so the closing event
    // goes out once and not on every frame.
    if (BegainDoubleDate() == 0.0) return;
    if (DoubleRemainingTime() > 0) return;
    SetIsDouble(false);
    SetCurDoubleTime(0);
    SetBegainDoubleDate(0.0);
    Progress::Send(EventID::StarDoubleIncome, {false});
}

} // namespace Quillon
