#pragma once
// A choice of the player's from a small enumeration, stored as its number: the fallback when
// nothing is stored, and also (with an error in the log) when the stored number names no choice.
#include "data/Progress.h"
#include "platform/engine/Log.h"

#include <string>

namespace Quillon {

// `what` names the kind of choice in the log, `fallbackSays` what is done instead.
template <class Choice>
Choice StoredChoice(const char* key, Choice fallback, Choice first, Choice last, const char* what,
                    const char* fallbackSays) {
    const int stored = Progress::GetInt(key, static_cast<int>(fallback));
    if (stored < static_cast<int>(first) || stored > static_cast<int>(last)) {
        Platform::Log::Error(std::string(key) + " holds " + std::to_string(stored) + ", which names no " +
                             what + "; " + fallbackSays);
        return fallback;
    }
    return static_cast<Choice>(stored);
}

} // namespace Quillon
