/*
 * Keeps one table of template factories by name and decides which asset names count as plain.
 */
#include "platform/assets/Templates.h"

#include <map>

namespace Quillon::Platform {
namespace {
std::map<std::string, TemplateFactory, std::less<>>& Table() {
    // Built on first use, so registering from a static initialiser works whatever the
    // initialisation order.
    static std::map<std::string, TemplateFactory, std::less<>> table;
    return table;
}
} // namespace

namespace Templates {
void Register(const std::string& name, TemplateFactory factory) {
    Table()[name] = std::move(factory);
}

const TemplateFactory* Find(std::string_view name) {
    auto it = Table().find(name);
    // Map entries do not move, so the pointer stays valid as more templates are registered;
    // registering the same name again replaces the factory behind it.
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Table())
        names.push_back(name);
    return names;
}
} // namespace Templates

bool IsPlainAssetName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Unsigned, because as signed chars the UTF-8 bytes from 0x80 up would be negative and be
    // refused as control characters.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
    return true;
}

} // namespace Quillon::Platform
