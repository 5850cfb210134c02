#pragma once
// The payload of a bus event: a list of small values. Listeners mostly compare payloads as text
// (a building's ID, a step code), so every element can be read as text.
#include "platform/engine/Object.h"

#include <string>
#include <variant>
#include <vector>

namespace Quillon {

using EventArg = std::variant<std::monostate, int, double, bool, std::string, Platform::Object*>;
using EventParams = std::vector<EventArg>;

// The element as text: numbers in their shortest form, true/false, the text itself; "" when absent.
std::string ArgToString(const EventParams& params, size_t index);
std::string ArgToString(const EventArg& arg);
// The element as a number when it is one (int, double or bool), else the fallback.
double ArgToDouble(const EventParams& params, size_t index, double fallback = 0.0);
int ArgToInt(const EventParams& params, size_t index, int fallback = 0);
template <class T> T* ArgToObject(const EventParams& params, size_t index) {
    if (index >= params.size()) return nullptr;
    if (auto* p = std::get_if<Platform::Object*>(&params[index])) return dynamic_cast<T*>(*p);
    return nullptr;
}

} // namespace Quillon
