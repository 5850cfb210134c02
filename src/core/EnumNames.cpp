/*
 * Turns the text of an enum's member list into a base value and names, where a name's index plus
 * the base is its value: "None = 10000, 前厅" gives base 10000 and makes 前厅 10001.
 */
#include "core/EnumNames.h"

#include <cstdlib>

namespace Quillon::Detail {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}
} // namespace

EnumNameTable ParseEnumMembers(std::string_view text) {
    EnumNameTable table;
    bool first = true;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // Skips the gap a trailing comma leaves.
        if (item.empty()) continue;
        const size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            // Only the first member's value counts; later ones are dropped, so numbering must not
            // jump.
            if (first)
                table.base = static_cast<int32_t>(
                    std::strtol(std::string(Trim(item.substr(eq + 1))).c_str(), nullptr, 0));
            item = Trim(item.substr(0, eq));
        }
        table.names.emplace_back(item);
        first = false;
    }
    return table;
}

} // namespace Quillon::Detail
