#pragma once

// Formatting front for the game's log, used by the renderer's sources.
#include <spdlog/fmt/fmt.h>

#include <utility>

#include "platform/engine/Log.h"

namespace Quillon::Platform::RenderLog {

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Log::Error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Quillon::Platform::RenderLog
