/*
 * Checks outside numbers against inclusive bounds and words the refusal; Parse reads the text,
 * then leaves the range to Problem.
 */
#include "harness/RunLimits.h"

#include "core/Format.h"

#include <cmath>
#include <sstream>

namespace Quillon::RunLimits {

namespace {
std::string Number(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // The default six digits would print 31622400 as 3.16224e+07; twelve show it in full.
    text.precision(12);
    text << value;
    return text.str();
}
} // namespace

std::optional<std::string> Problem(std::string_view what, double value, double min, double max) {
    if (std::isfinite(value) && value >= min && value <= max) return std::nullopt;
    return std::string(what) + " must be a number from " + Number(min) + " to " + Number(max) + ", not " +
           Number(value);
}

std::optional<std::string> Parse(std::string_view what, const std::string& text, double min, double max,
                                 double& value) {
    const std::optional<double> parsed = ParseDouble(text);
    if (!parsed)
        return std::string(what) + " must be a number from " + Number(min) + " to " + Number(max) +
               ", not \"" + text + "\"";
    // Stored before the range check, so use value only when the result is empty.
    value = *parsed;
    return Problem(what, value, min, max);
}

} // namespace Quillon::RunLimits
