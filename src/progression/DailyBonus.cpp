#include "progression/DailyBonus.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "data/WallTimer.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "progression/Rewards.h"

#include <string>

namespace Quillon::DailyBonus {

namespace {
std::string FlagOf(int day) {
    return UserData::DailyBonus + std::to_string(day);
}

bool SameCalendarDay(double a, double b) {
    const Platform::CivilTime x = Platform::OleDate::ToCivil(a), y = Platform::OleDate::ToCivil(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

int ClampDay(int day) {
    return day >= 1 && day <= kDays ? day : 1;
}

// A reward taken on an earlier day that the new-day check has not moved past yet.
void CatchUp(DataManager& data) {
    const int day = ClampDay(data.NowDaily());
    if (day != data.NowDaily()) {
        Platform::Log::Warning("签到天数无效:" + std::to_string(data.NowDaily()) + ",从第1天开始");
        data.SetNowDaily(day);
    }
    if (!Progress::GetBool(FlagOf(day))) return;
    // A claim dated ahead of the clock (the clock set back) counts as today's: no second reward.
    const double claimed = WallTimer::MarkDate(kClaimDateKey, 0.0);
    if (!SameCalendarDay(claimed, Progress::NowOle())) data.AdvanceDaily();
}
} // namespace

int Today() {
    DataManager* data = GameEntry::Data();
    if (!data) return 1;
    CatchUp(*data);
    return ClampDay(data->NowDaily());
}

const Reward& RewardOf(int day) {
    return kRewards[static_cast<size_t>(ClampDay(day) - 1)];
}

double MoneyOf(int day) {
    return Rewards::IncomeMinutes(RewardOf(day).incomeMinutes);
}

bool IsTaken(int day) {
    return Progress::GetBool(FlagOf(ClampDay(day)));
}

bool CanClaim() {
    return !IsTaken(Today());
}

bool Claim() {
    const int day = Today();
    if (IsTaken(day)) return false;
    // Marked first: a reward is never paid twice, whatever happens while it lands.
    Progress::SetBool(FlagOf(day), true);
    Progress::SetDouble(kClaimDateKey, Progress::NowOle());
    const Reward& reward = RewardOf(day);
    Rewards::GrantMoneyPastVault(MoneyOf(day));
    Rewards::GrantDiamonds(reward.diamonds);
    Platform::Log::Info("领取第" + std::to_string(day) + "天签到奖励");
    return true;
}

} // namespace Quillon::DailyBonus
