#include "platform/bt/FieldBinder.h"

namespace Quillon::Platform {

const nlohmann::json* FieldBinder::Take(std::string_view name) {
    declared_.emplace(name);
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(std::string(name));
    return it == fields_.end() ? nullptr : &*it;
}

void FieldBinder::Fail(std::string_view field, const std::string& reason) {
    if (error_.empty()) error_ = "field '" + std::string(field) + "' " + reason;
}

std::shared_ptr<SharedVariable> FieldBinder::Lookup(std::string_view field, const std::string& variable) {
    auto it = variables_.find(variable);
    if (it == variables_.end()) {
        Fail(field, "names unknown variable '" + variable + "'");
        return nullptr;
    }
    return it->second;
}

void FieldBinder::Custom(std::string_view name,
                         const std::function<bool(const nlohmann::json&, std::string&)>& read) {
    const nlohmann::json* json = Take(name);
    if (!json) return;
    std::string why;
    if (!read(*json, why)) Fail(name, why.empty() ? "cannot take the value " + json->dump() : why);
}

std::vector<std::string> FieldBinder::UnknownFields() const {
    std::vector<std::string> unknown;
    if (!fields_.is_object()) return unknown;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (!declared_.count(it.key())) unknown.push_back(it.key());
    return unknown;
}

} // namespace Quillon::Platform
