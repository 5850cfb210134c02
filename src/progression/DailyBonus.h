#pragma once
// The seven-day check-in: one reward a calendar day, day 7 the best, the cycle kept in the
// stored keys "DailyBonusNowDay" (the day 1-7) and "DailyBonus1".."DailyBonus7" (that day's
// reward taken). The cycle moves on when a new day begins (start-up and focus, Part of the
// game manager) and, should the game have stayed open across midnight, when the check-in is
// looked at: the date of the last claim ("DailyBonusClaimDate") tells a claim made today from
// one made on an earlier day.
#include <array>

namespace Quillon::DailyBonus {

inline constexpr const char* kClaimDateKey = "DailyBonusClaimDate";
inline constexpr int kDays = 7;

struct Reward {
    double diamonds = 0;      // diamonds paid
    double incomeMinutes = 0; // and minutes of the centre's income paid as money
};

// The cycle's rewards, day 1 first. Keep content/BALANCE.md and tools/content/simulate.py true.
inline constexpr std::array<Reward, kDays> kRewards{{
    {0, 10},
    {3, 0},
    {0, 20},
    {5, 0},
    {0, 30},
    {7, 0},
    {20, 60},
}};

// The day of the cycle (1-7) shown today, after catching up with a day that began while the
// game was open.
int Today();
// The reward of day `day` (1-7; another number gives day 1's).
const Reward& RewardOf(int day);
// Money the reward of `day` pays at today's income.
double MoneyOf(int day);
bool IsTaken(int day);
bool CanClaim();
// Pays today's reward and marks it taken; false (and nothing paid) when it was taken already.
bool Claim();

} // namespace Quillon::DailyBonus
