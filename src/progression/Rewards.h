#pragma once
// How the bonus features pay: diamonds land through the HUD (AddDiaOrMonVfx), money is added in
// full even past the vault (the player claimed it; a full vault must not swallow it) and the
// HUD plays the coins; a share of the centre's income is counted in whole coins.
namespace Quillon::Rewards {

// `minutes` of the centre's current income, rounded to whole coins (at least 0).
double IncomeMinutes(double minutes);
void GrantDiamonds(double amount);
void GrantMoneyPastVault(double amount);

} // namespace Quillon::Rewards
