#pragma once
// The limits on numbers that come from outside (the command line, a script): anything else is
// refused with a message naming the bounds, before it can reach the game. NaN and infinity are
// never a number here.
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::RunLimits {

constexpr double kMaxTimeScale = 1000.0;
// The longest headless run, script wait or time away: a year.
constexpr double kMaxSeconds = 366.0 * 24 * 3600;
// How far advance-clock may move the wall clock, either way: ten years.
constexpr double kMaxClockJump = 10 * kMaxSeconds;

// Nothing when `value` is a finite number from `min` to `max`; otherwise what is wrong with it.
std::optional<std::string> Problem(std::string_view what, double value, double min, double max);
// Parses `text` as a finite number (C locale, the whole text) and checks it as Problem does.
std::optional<std::string> Parse(std::string_view what, const std::string& text, double min, double max,
                                 double& value);

} // namespace Quillon::RunLimits
