#pragma once
// Installs the advertising and analytics back ends of a world unless a test or the launcher set
// them already: instant recorded answers headless; on the desktop the local ad provider and the
// JSON-lines event log "analytics.jsonl" in the data directory.
namespace Quillon::Platform {
class Game;
}

namespace Quillon {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

void EnsureAdServices(Platform::Game& game);

} // namespace Quillon
