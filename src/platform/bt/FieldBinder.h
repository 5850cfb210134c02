#pragma once
// Sets a task's fields from the "fields" object of its node in a tree asset. A task lists its
// fields in DeclareFields; the binder takes each one from the asset (or leaves the default),
// binds shared fields to the tree's variables by name ({"var": "LoopTimes"}) or gives them a
// private variable holding a literal, and remembers the first error. Fields that the asset
// names but the task does not declare are reported by UnknownFields().
//
// Building a tree from a checked asset again need not search the JSON: the first (checking) build
// records where each declared field came from (FieldSource), and later builds replay that record
// in the same order of declarations, binding variables by position.
#include "platform/bt/JsonNumber.h"
#include "platform/bt/SharedVariable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillon::Platform {

using VariableTable = std::map<std::string, std::shared_ptr<SharedVariable>, std::less<>>;

// Where one declared field of a task comes from, in the order of its DeclareFields.
struct FieldSource {
    std::string name;
    const nlohmann::json* json = nullptr; // the asset's value; nullptr: the task's default
    int variable = -1;                    // bound to the tree variable at this position of the table
};

namespace FieldDetail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Reads a plain (non-shared) field value; false when the JSON does not fit the type.
template <class T> bool Read(const nlohmann::json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!ReadFittingNumber(json, out)) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec2>) {
        constexpr int n = std::is_same_v<T, glm::vec3> ? 3 : 2;
        if (!json.is_array() || static_cast<int>(json.size()) != n) return false;
        for (int i = 0; i < n; ++i) {
            if (!ReadFittingNumber(json[i], out[i])) return false;
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T values;
        for (const auto& element : json) {
            typename T::value_type v{};
            if (!Read(element, v)) return false;
            values.push_back(std::move(v));
        }
        out = std::move(values);
    } else {
        static_assert(sizeof(T) == 0, "no reader for this field type; use FieldBinder::Custom");
    }
    return true;
}
} // namespace FieldDetail

class FieldBinder {
public:
    // Checks the fields of a node against its declarations, recording their sources in `record`
    // when given.
    FieldBinder(const nlohmann::json& fields, const VariableTable& variables,
                std::vector<FieldSource>* record = nullptr)
        : fields_(fields), variables_(variables), record_(record) {}
    // Replays a record for a new task of the same node; `ordered` holds the instance's variables
    // in the order of its table. A declaration that does not match the record fails (Ok() false).
    FieldBinder(const std::vector<FieldSource>& replay, const VariableTable& variables,
                const std::vector<std::shared_ptr<SharedVariable>>& ordered)
        : fields_(NoFields()), variables_(variables), replay_(&replay), ordered_(&ordered) {}

    // A shared field: bound to a tree variable, or a private variable (with an optional literal).
    template <class S> void Shared(std::string_view name, std::shared_ptr<S>& field) {
        const nlohmann::json* json = Take(name);
        if (replay_ && Ok() && lastVariable_ >= 0) {
            // Checked when recorded: the variable at that position is an S.
            field = std::static_pointer_cast<S>((*ordered_)[static_cast<size_t>(lastVariable_)]);
            return;
        }
        field = BindShared<S>(name, json);
        if (!field) field = std::make_shared<S>();
        if (record_ && json && json->is_object() && json->contains("var") && field->IsShared())
            RecordVariable(field->Name);
    }

    // A list of shared fields, each element bound or literal.
    template <class S> void SharedList(std::string_view name, std::vector<std::shared_ptr<S>>& field) {
        const nlohmann::json* json = Take(name);
        field.clear();
        if (!json) return;
        if (!json->is_array()) return Fail(name, "expects a list");
        for (const auto& element : *json) {
            auto bound = BindShared<S>(name, &element);
            if (!bound) return;
            field.push_back(std::move(bound));
        }
    }

    // A plain field: bool, number, text, vec2/vec3, or lists of those.
    template <class T> void Value(std::string_view name, T& field) {
        const nlohmann::json* json = Take(name);
        if (!json) return;
        if (!FieldDetail::Read(*json, field)) Fail(name, "cannot take the value " + json->dump());
    }

    // An enumeration given by member name (or number); parse returns nothing for unknown names.
    template <class E>
    void Enum(std::string_view name, E& field,
              const std::function<std::optional<E>(std::string_view)>& parse) {
        const nlohmann::json* json = Take(name);
        if (!json) return;
        if (json->is_number_integer()) {
            field = static_cast<E>(json->get<int>());
            return;
        }
        if (json->is_string())
            if (auto parsed = parse(json->get<std::string>())) {
                field = *parsed;
                return;
            }
        Fail(name, "has no member " + json->dump());
    }

    // Any other field: read returns false with a reason in the error text.
    void Custom(std::string_view name, const std::function<bool(const nlohmann::json&, std::string&)>& read);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Asset fields that no declaration asked for.
    std::vector<std::string> UnknownFields() const;
    // Replaying: every recorded field was declared again.
    bool ReplayedAll() const { return replay_ && Ok() && next_ == replay_->size(); }

private:
    static const nlohmann::json& NoFields();
    const nlohmann::json* Take(std::string_view name);
    void RecordVariable(const std::string& variable);
    void Fail(std::string_view field, const std::string& reason);
    std::shared_ptr<SharedVariable> Lookup(std::string_view field, const std::string& variable);

    template <class S> std::shared_ptr<S> BindShared(std::string_view name, const nlohmann::json* json) {
        if (!json) return std::make_shared<S>();
        if (json->is_object() && json->contains("var")) {
            const auto& var = (*json)["var"];
            if (!var.is_string()) {
                Fail(name, "has a variable name that is not text");
                return nullptr;
            }
            auto found = Lookup(name, var.get<std::string>());
            if (!found) return nullptr;
            auto typed = std::dynamic_pointer_cast<S>(found);
            if (!typed) {
                Fail(name, "wants a " + std::string(S::kTypeName) + " but variable '" +
                               var.get<std::string>() + "' is a " + found->TypeName());
                return nullptr;
            }
            return typed;
        }
        auto own = std::make_shared<S>();
        std::string why;
        if (!own->SetFromJson(*json, why)) {
            Fail(name, why);
            return nullptr;
        }
        return own;
    }

    const nlohmann::json& fields_;
    const VariableTable& variables_;
    std::set<std::string, std::less<>> declared_;
    std::string error_;
    std::vector<FieldSource>* record_ = nullptr;
    const std::vector<FieldSource>* replay_ = nullptr;
    const std::vector<std::shared_ptr<SharedVariable>>* ordered_ = nullptr;
    size_t next_ = 0;
    int lastVariable_ = -1;
};

} // namespace Quillon::Platform
