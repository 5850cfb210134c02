/*
 * Draws weighted prizes and pays them in two steps, with all state held in Progress so that it
 * outlives the session. Draw settles any owed spin, checks the day's allowance, then stores the
 * chosen segment and the spin's date; PayPending later clears that segment and grants its prize.
 * Daily limits need no reset at midnight, because stored dates are compared with the current day.
 */
#include "progression/LuckySpin.h"

#include "ads/AdsManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/Progress.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progression/Rewards.h"

namespace Quillon::LuckySpin {

namespace {
bool IsToday(double oleDate) {
    const Platform::CivilTime a = Platform::OleDate::ToCivil(oleDate);
    const Platform::CivilTime b = Platform::OleDate::ToCivil(Progress::NowOle());
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// The count holds only for the date stored beside it; on another day it reads as 0 although the
// old number is still stored.
int AdSpinsToday() {
    return IsToday(Progress::GetDouble(kAdDateKey, 0.0)) ? Progress::GetInt(kAdCountKey, 0) : 0;
}

// "+" and the amount (built by appending: GCC 12 misreads `"+" + text` under -Werror=restrict).
std::string Plus(const std::string& amount) {
    std::string text(1, '+');
    text.append(amount);
    return text;
}

// Takes weights off the roll until it drops below zero: a roll of 30 leaves 6 after the first
// segment (24), then -12 after the second (18), so index 1 wins. A roll at or beyond the total
// falls to the last segment.
int PickByWeight(int roll) {
    for (int i = 0; i < kSegments; ++i) {
        roll -= kWheel[static_cast<size_t>(i)].weight;
        if (roll < 0) return i;
    }
    return kSegments - 1;
}
} // namespace

int TotalWeight() {
    int total = 0;
    for (const Segment& s : kWheel)
        total += s.weight;
    return total;
}

double ChancePercent(int segment) {
    if (segment < 0 || segment >= kSegments) return 0.0;
    // Multiplying by 100.0 first keeps the division in floating point; weight / TotalWeight()
    // alone would truncate to 0.
    return 100.0 * kWheel[static_cast<size_t>(segment)].weight / TotalWeight();
}

bool FreeSpinReady() {
    return !IsToday(Progress::GetDouble(kFreeDateKey, 0.0));
}

int AdSpinsLeft() {
    return std::max(0, kAdSpinsPerDay - AdSpinsToday());
}

std::optional<int> Pending() {
    const int pending = Progress::GetInt(kPendingKey, -1);
    if (pending < 0) return std::nullopt;
    // Rejecting an index past the wheel here lets PayPending index kWheel without a check of its
    // own.
    if (pending >= kSegments) {
        Platform::Log::Error("转盘待发奖励无效:" + std::to_string(pending));
        Progress::SetInt(kPendingKey, -1);
        return std::nullopt;
    }
    return pending;
}

std::optional<int> Draw(bool byAd) {
    // A spin still owed is paid before the next one is drawn.
    PayPending();
    if (byAd ? AdSpinsLeft() <= 0 : !FreeSpinReady()) return std::nullopt;
    Platform::Game* game = Platform::Game::Current();
    // With no current game the roll is 0, which picks segment 0.
    const int segment = PickByWeight(game ? game->random().Range(0, TotalWeight()) : 0);
    // Stored before the wheel turns: a game killed mid-spin still pays it.
    Progress::SetInt(kPendingKey, segment);
    if (byAd) {
        // The count goes before the date: with today's date already stored, yesterday's 3 would
        // pass as today's and become 4.
        Progress::SetInt(kAdCountKey, AdSpinsToday() + 1);
        Progress::SetDouble(kAdDateKey, Progress::NowOle());
    } else {
        Progress::SetDouble(kFreeDateKey, Progress::NowOle());
    }
    Platform::Log::Info("转盘抽中第" + std::to_string(segment + 1) + "格");
    return segment;
}

std::optional<int> PayPending() {
    const std::optional<int> segment = Pending();
    if (!segment) return std::nullopt;
    // Cleared before the grant, so a repeated call finds nothing to pay.
    Progress::SetInt(kPendingKey, -1);
    const Segment& s = kWheel[static_cast<size_t>(*segment)];
    switch (s.prize) {
    case Prize::Income:
        Rewards::GrantMoneyPastVault(Rewards::IncomeMinutes(s.amount));
        break;
    case Prize::Diamonds:
        Rewards::GrantDiamonds(s.amount);
        break;
    case Prize::DoubleIncome:
        // The amount is not passed on; for this prize it only feeds PrizeText's label.
        if (AdsManager* ads = GameEntry::Ads()) ads->ExtendDouble();
        break;
    }
    return segment;
}

std::string PrizeText(int segment) {
    if (segment < 0 || segment >= kSegments) return {};
    const Segment& s = kWheel[static_cast<size_t>(segment)];
    switch (s.prize) {
    case Prize::Income:
        return Plus(UtilExtension::double2String(Rewards::IncomeMinutes(s.amount)));
    case Prize::Diamonds:
        return Plus(UtilExtension::double2String(s.amount));
    case Prize::DoubleIncome:
        return std::string("x2 ").append(UtilExtension::double2String(s.amount)).append("m");
    }
    return {};
}

} // namespace Quillon::LuckySpin
