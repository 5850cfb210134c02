#pragma once
// Number and time texts the player sees, and the locale-independent double text used by the
// stored settings.
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

// Shortest decimal text that reads back as exactly the same double, whatever the locale.
std::string ShortestDouble(double value);
// Parses a whole text written by ShortestDouble (or any plain decimal); nothing when it is not one.
std::optional<double> ParseDouble(std::string_view text);

// Money as the player sees it: below 1000 rounded to a whole number; above, K/M/B with up to
// two decimals truncated (1239 -> "1.23K").
std::string Num2String(double num);
// "1h2m5s"; zero parts and their letters are left out; 0 gives "".
std::string Second2Times(int second);
// Diamonds to finish a timer now: one per started minute.
int Second2Diamond(int second);

} // namespace Quillon
