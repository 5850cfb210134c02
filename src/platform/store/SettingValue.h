#pragma once
// One stored value: an integer, a float or a text, and how to read it as a number or a text of
// the other kind. A key is written under one type, but a store written by an older build or
// edited by hand may hold a key under another: the readers below take a value of the other
// numeric kind (or a text that holds a number) at its value, and refuse everything that is not
// that value (a fraction as an integer, a number beyond the type's range, NaN as an integer).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Quillon::Platform {

// The kinds of value a key can hold; the numbers are the ones kept in the database file.
enum class SettingType : int { Int = 0, Float = 1, String = 2 };

using SettingValue = std::variant<int32_t, float, std::string>;

SettingType TypeOf(const SettingValue& value);

// A whole number within 32 bits: the integer itself, a float or a text (decimal, all of it)
// that holds one. Nothing otherwise.
std::optional<int32_t> AsInt(const SettingValue& value);
// The float itself (NaN included, as it was written), an integer, or a text holding a finite
// number within a float's range.
std::optional<float> AsFloat(const SettingValue& value);
// The text itself, or the decimal text of a number (shortest form that reads back the same).
std::optional<std::string> AsText(const SettingValue& value);
// For log lines: "integer 5", "float 0.5", "text \"abc\"" (long texts cut short).
std::string Describe(const SettingValue& value);

// The whole text as one number, in the C locale; nothing for anything else (spaces, a comma
// decimal, trailing words, a number beyond a double's range).
std::optional<double> ParseNumber(const std::string& text);

} // namespace Quillon::Platform
