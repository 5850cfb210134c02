/*
 * Records panel requests in a log held as a service of the current game, so the requests can be
 * counted by page afterwards. RequestPanel opens nothing itself.
 */
#include "progression/PanelRequests.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Quillon {

int PanelRequestLog::Count(const std::string& page) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const PanelRequest& r) { return r.page == page; }));
}

// Creates the log on first use; the game holds it, and callers get a plain pointer, null when no
// game is current.
PanelRequestLog* PanelRequests() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (PanelRequestLog* log = game->FindService<PanelRequestLog>()) return log;
    game->SetService<PanelRequestLog>(std::make_shared<PanelRequestLog>());
    return game->FindService<PanelRequestLog>();
}

void RequestPanel(const std::string& page, UILevel level, const std::string& detail) {
    // Without a game the request is not recorded, yet the message below is still written.
    if (PanelRequestLog* log = PanelRequests()) log->requests.push_back({page, level, detail});
    Platform::Log::Info("面板 " + page + " 尚未接入界面, 请求已记录" +
                        (detail.empty() ? "" : " (" + detail + ")"));
}

} // namespace Quillon
