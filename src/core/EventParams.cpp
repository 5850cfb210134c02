/*
 * Reads event payload elements as text or numbers, answering a missing index or an unsuitable type
 * with a fallback instead of failing.
 */
#include "core/EventParams.h"

#include "core/Format.h"

namespace Quillon {

// A type added to EventArg needs its own overload here. Bools read as "True" and "False",
// capitalised, and listeners that compare text have to match that.
std::string ArgToString(const EventArg& arg) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(double v) const { return ShortestDouble(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(Platform::Object* v) const { return v ? "object" : "null"; }
    };
    return std::visit(Visitor{}, arg);
}

std::string ArgToString(const EventParams& params, size_t index) {
    return index < params.size() ? ArgToString(params[index]) : std::string{};
}

double ArgToDouble(const EventParams& params, size_t index, double fallback) {
    if (index >= params.size()) return fallback;
    const EventArg& a = params[index];
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* d = std::get_if<double>(&a)) return *d;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0 : 0.0;
    return fallback;
}

// A double loses its fraction toward zero, so 2.9 gives 2 and -2.9 gives -2; text is not parsed,
// so "5" gives the fallback.
int ArgToInt(const EventParams& params, size_t index, int fallback) {
    if (index >= params.size()) return fallback;
    const EventArg& a = params[index];
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* d = std::get_if<double>(&a)) return static_cast<int>(*d);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return fallback;
}

} // namespace Quillon
