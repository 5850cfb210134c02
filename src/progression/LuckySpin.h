#pragma once
// The lucky wheel: eight weighted segments (minutes of income, diamonds, half an hour of double
// income), one free spin a calendar day and a few more for a rewarded advertisement. A spin is
// drawn from the game's seeded random and stored as pending before the wheel turns, and paid
// when it lands (or, should the game end mid-spin, the next time the wheel opens),
// so a spin is never lost and never paid twice.
#include <array>
#include <optional>
#include <string>

namespace Quillon::LuckySpin {

inline constexpr const char* kFreeDateKey = "LuckySpinFreeDate"; // date of the day's free spin
inline constexpr const char* kAdDateKey = "LuckySpinAdDate";     // date of the ad spins counted
inline constexpr const char* kAdCountKey = "LuckySpinAdCount";   // ad spins on that date
inline constexpr const char* kPendingKey = "LuckySpinPending";   // drawn, not yet paid (-1: none)
inline constexpr int kSegments = 8;
inline constexpr int kAdSpinsPerDay = 3;

enum class Prize { Income, Diamonds, DoubleIncome };

struct Segment {
    Prize prize = Prize::Income;
    double amount = 0; // minutes of income, diamonds, or minutes of double income
    int weight = 0;
};

// Clockwise from the pointer's start. Keep content/BALANCE.md and tools/content/simulate.py true.
inline constexpr std::array<Segment, kSegments> kWheel{{
    {Prize::Income, 5, 24},
    {Prize::Diamonds, 2, 18},
    {Prize::Income, 15, 16},
    {Prize::DoubleIncome, 30, 12},
    {Prize::Diamonds, 5, 10},
    {Prize::Income, 30, 10},
    {Prize::Diamonds, 10, 4},
    {Prize::Income, 60, 6},
}};

int TotalWeight();
// The chance of a segment, in percent of all spins.
double ChancePercent(int segment);

bool FreeSpinReady();
int AdSpinsLeft();
// Draws a segment for the free spin (or, with `byAd`, an ad spin) and stores it as pending;
// nothing when no such spin is left today.
std::optional<int> Draw(bool byAd);
// The drawn segment not yet paid.
std::optional<int> Pending();
// Pays the pending segment, if any, and clears it; the segment paid.
std::optional<int> PayPending();
// What the segment pays at today's income, for the wheel's label ("+3", "+1.2K", "x2 30m").
std::string PrizeText(int segment);

} // namespace Quillon::LuckySpin
