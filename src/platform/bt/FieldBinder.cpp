/*
 * Finds the JSON behind each declared field, by searching a node's object or by stepping through
 * the record of an earlier search. Take is the common entry, and the binding methods turn what it
 * returns into a value. Failures go to one error text that Ok() tests.
 */
#include "platform/bt/FieldBinder.h"

namespace Quillon::Platform {

const nlohmann::json& FieldBinder::NoFields() {
    // Static because the binder keeps only a reference to it.
    static const nlohmann::json none = nlohmann::json::object();
    return none;
}

const nlohmann::json* FieldBinder::Take(std::string_view name) {
    if (replay_) {
        lastVariable_ = -1;
        if (next_ >= replay_->size() || (*replay_)[next_].name != name) {
            Fail(name, "is not declared as when the tree was checked");
            return nullptr;
        }
        const FieldSource& source = (*replay_)[next_++];
        lastVariable_ = source.variable;
        return source.json;
    }
    declared_.emplace(name);
    const nlohmann::json* found = nullptr;
    if (fields_.is_object()) {
        auto it = fields_.find(std::string(name));
        if (it != fields_.end()) found = &*it;
    }
    // Absent fields are recorded too, with a null source, so that replay positions match the
    // declarations. The pointer leads into the asset's JSON, which must outlive the record.
    if (record_) record_->push_back(FieldSource{std::string(name), found, -1});
    return found;
}

// Stores the position in the name-sorted table: with variables A, B and C, B gives 1. It amends
// the entry Take has just pushed, so it must run before the next Take.
void FieldBinder::RecordVariable(const std::string& variable) {
    auto it = variables_.find(variable);
    if (it != variables_.end() && !record_->empty())
        record_->back().variable = static_cast<int>(std::distance(variables_.begin(), it));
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
