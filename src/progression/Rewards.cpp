/*
 * Works out whole-coin shares of the centre's income and pays diamonds or money, telling the HUD
 * over the event bus.
 */
#include "progression/Rewards.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Rewards {

namespace {
// The HUD's coin landing adds this through the capped add: nothing measurable.
constexpr double kCoinToken = 0.001;
} // namespace

double IncomeMinutes(double minutes) {
    DataManager* data = GameEntry::Data();
    // A speed of 2.26 over 10 minutes is 22.6 and gives 23 coins; a negative product, or no data
    // manager, gives 0.
    return data ? std::max(0.0, std::nearbyint(data->AllBuildIncomeSpeed() * minutes)) : 0.0;
}

void GrantDiamonds(double amount) {
    if (amount <= 0) return;
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::AddDiaOrMonVfx, {1, amount});
}

void GrantMoneyPastVault(double amount) {
    if (amount <= 0) return;
    // The balance takes the full amount here, so the event below carries only a token.
    if (DataManager* data = GameEntry::Data()) data->SetMoney(data->Money() + amount);
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::AddDiaOrMonVfx, {2, kCoinToken});
}

} // namespace Quillon::Rewards
