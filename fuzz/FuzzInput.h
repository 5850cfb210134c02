#pragma once
// What every fuzz target starts from: a quiet console (the readers log each refusal, and a run
// tries millions of inputs) and the input bytes as text.
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quillon::Fuzz {

inline void QuietConsole() {
    static const bool quiet = [] {
        Platform::Log::SilenceConsole();
        return true;
    }();
    (void)quiet;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Quillon::Fuzz
