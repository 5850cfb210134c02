#pragma once
// Shared variables: named values of one tree instance through which its tasks talk. A task field
// of a shared type is bound by name in the tree asset, so every task bound to "LoopTimes" reads
// and writes the same object; an unbound field gets a private variable of its own.
//
// The runtime brings the basic kinds (SharedInt, SharedFloat, SharedBool, SharedString and the
// untyped SharedGenericVariable). A game adds its typed kinds by deriving from SharedValue:
//
//     class SharedDoggy : public SharedValue<Doggy*, SharedDoggy> {
//     public: static constexpr const char* kTypeName = "SharedDoggy"; };
//
// and registering them once with SharedVariableTypes::Register<SharedDoggy>().
#include "platform/bt/JsonNumber.h"
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillon::Platform {

class SharedVariable {
public:
    virtual ~SharedVariable() = default;
    // The registered type name ("SharedInt", "SharedDoggy", …).
    virtual const char* TypeName() const = 0;
    // Sets the value from a literal of the tree asset; false (with the reason) when the kind has
    // no literal form or the literal does not fit.
    virtual bool SetFromJson(const nlohmann::json& value, std::string& error) = 0;
    // The value as JSON for logs and reports; objects show as their address or null.
    virtual nlohmann::json ToJson() const = 0;
    // Copies the value of another variable of the same kind; false when the kinds differ.
    virtual bool CopyFrom(const SharedVariable& other) = 0;

    // The tree variable's name; empty for a task's private variable.
    std::string Name;
    bool IsShared() const { return !Name.empty(); }
};

namespace SharedDetail {
template <class T> constexpr bool kHasLiteral = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
}

// A shared variable holding one value of type T. Self is the concrete class (for From()).
template <class T, class Self> class SharedValue : public SharedVariable {
public:
    using ValueType = T;
    T Value{};

    const T& GetValue() const { return Value; }
    void SetValue(T value) { Value = std::move(value); }

    // Wraps a plain value in a new, unbound variable.
    static std::shared_ptr<Self> From(T value) {
        auto made = std::make_shared<Self>();
        made->Value = std::move(value);
        return made;
    }

    const char* TypeName() const override { return Self::kTypeName; }

    bool SetFromJson(const nlohmann::json& value, std::string& error) override {
        if constexpr (SharedDetail::kHasLiteral<T>) {
            try {
                if constexpr (std::is_same_v<T, bool>) {
                    if (!value.is_boolean()) throw std::invalid_argument("not a boolean");
                } else if constexpr (std::is_arithmetic_v<T>) {
                    if (!ReadFittingNumber(value, Value))
                        throw std::invalid_argument("not a number that fits");
                    return true;
                } else {
                    if (!value.is_string()) throw std::invalid_argument("not a string");
                }
                Value = value.get<T>();
                return true;
            } catch (const std::exception&) {
                error = std::string(Self::kTypeName) + " cannot take the value " + value.dump();
                return false;
            }
        } else {
            if (value.is_null()) {
                Value = T{};
                return true;
            }
            error = std::string(Self::kTypeName) + " has no literal form (only null)";
            return false;
        }
    }

    nlohmann::json ToJson() const override {
        if constexpr (SharedDetail::kHasLiteral<T>) {
            return Value;
        } else if constexpr (std::is_pointer_v<T>) {
            if (!Value) return nullptr;
            return std::to_string(reinterpret_cast<uintptr_t>(Value));
        } else {
            return std::string(Self::kTypeName);
        }
    }

    bool CopyFrom(const SharedVariable& other) override {
        auto* same = dynamic_cast<const Self*>(&other);
        if (!same) return false;
        Value = same->Value;
        return true;
    }
};

class SharedInt : public SharedValue<int, SharedInt> {
public:
    static constexpr const char* kTypeName = "SharedInt";
};
class SharedFloat : public SharedValue<float, SharedFloat> {
public:
    static constexpr const char* kTypeName = "SharedFloat";
};
class SharedBool : public SharedValue<bool, SharedBool> {
public:
    static constexpr const char* kTypeName = "SharedBool";
};
class SharedString : public SharedValue<std::string, SharedString> {
public:
    static constexpr const char* kTypeName = "SharedString";
};

// An untyped value: any JSON literal of the asset, or whatever the game puts in.
class SharedGenericVariable : public SharedVariable {
public:
    static constexpr const char* kTypeName = "SharedGenericVariable";
    nlohmann::json Value;

    const char* TypeName() const override { return kTypeName; }
    bool SetFromJson(const nlohmann::json& value, std::string&) override {
        Value = value;
        return true;
    }
    nlohmann::json ToJson() const override { return Value; }
    bool CopyFrom(const SharedVariable& other) override {
        auto* same = dynamic_cast<const SharedGenericVariable*>(&other);
        if (!same) return false;
        Value = same->Value;
        return true;
    }
    static std::shared_ptr<SharedGenericVariable> From(nlohmann::json value) {
        auto made = std::make_shared<SharedGenericVariable>();
        made->Value = std::move(value);
        return made;
    }
};

// Shared variable kinds by type name, so that tree assets can declare variables of them.
// Process-wide like the task registry: the table only holds stateless factories.
namespace SharedVariableTypes {
using Factory = std::function<std::shared_ptr<SharedVariable>()>;
void Register(const std::string& typeName, Factory factory);
template <class T> void Register() {
    Register(T::kTypeName, [] { return std::make_shared<T>(); });
}
// A new variable of that kind, or nullptr when the name is unknown.
std::shared_ptr<SharedVariable> Create(std::string_view typeName);
std::vector<std::string> Names();
} // namespace SharedVariableTypes

} // namespace Quillon::Platform
