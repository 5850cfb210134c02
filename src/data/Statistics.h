#pragma once
// The player's lifetime figures (money earned, dogs served, time played, …), counted where the
// events happen and kept in the stored settings, plus this run's share of them. Figures that
// the store already holds (buildings built, ranks, research done) are derived, not counted.
#include <map>
#include <string>
#include <string_view>

namespace Quillon {

struct StatisticsFigures {
    double moneyEarned = 0.0;                    // money credited to the wallet, after the vault cap
    double moneyEarnedSession = 0.0;             // the same since this run started
    int dogsServed = 0;                          // dogs registered at the front desks
    std::map<std::string, int> servedByBuilding; // services completed, by building ID
    double secondsPlayed = 0.0;                  // time in play, every run together
    double secondsSession = 0.0;                 // time in play this run
    double bestIncomePerMinute = 0.0;
    int adsWatched = 0; // rewarded advertisements watched to the end
    int buildingsBuilt = 0, buildingsTotal = 0;
    int ranksReached = 0, ranksTotal = 0; // levels of every building together, and their maximum
    int researchDone = 0, researchTotal = 0;
};

namespace Statistics {

// The stored keys (the per-building count is "StatsServed" + building ID).
inline constexpr const char* kMoneyEarned = "StatsMoneyEarned";
inline constexpr const char* kDogsServed = "StatsDogsServed";
inline constexpr const char* kServedPrefix = "StatsServed";
inline constexpr const char* kSecondsPlayed = "StatsSecondsPlayed";
inline constexpr const char* kBestIncome = "StatsBestIncome";
inline constexpr const char* kAdsWatched = "StatsAdsWatched";

void AddMoneyEarned(double amount);
// A station (or a front desk) finished serving a dog; the front hall's count is the dogs served.
void CountService(std::string_view buildingID);
void CountAdWatched();
// Time in play accumulates in memory and reaches the store every few seconds of play (and at
// Flush), so a frame costs no store write.
void AddSecondsPlayed(double seconds);
void Flush();
// The centre's income per minute right now (with double income); kept when it is a record.
void NoteIncome(double perMinute);

// Every figure now, the unsaved seconds included. Derived figures need the tables loaded.
StatisticsFigures Read();

} // namespace Statistics
} // namespace Quillon
