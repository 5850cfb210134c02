/*
 * Notes panel requests on the current world, then runs the opener found under the page name. The
 * log belongs to one world, while the openers sit in a map shared by the whole process.
 */
#include "core/PanelRequests.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <map>

namespace Quillon {

int PanelRequestLog::Count(const std::string& page) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const PanelRequest& r) { return r.page == page; }));
}

PanelRequestLog* PanelRequests() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (PanelRequestLog* log = game->FindService<PanelRequestLog>()) return log;
    game->SetService<PanelRequestLog>(std::make_shared<PanelRequestLog>());
    return game->FindService<PanelRequestLog>();
}

namespace {
// A local static is built on the first call, so panels may register from static initialisers in
// other files without depending on their order.
std::map<std::string, PanelOpener>& Openers() {
    static std::map<std::string, PanelOpener> openers;
    return openers;
}
} // namespace

void RegisterPanelOpener(const std::string& page, PanelOpener opener) {
    Openers()[page] = std::move(opener);
}

void UnregisterPanelOpener(const std::string& page) {
    Openers().erase(page);
}

bool HasPanelOpener(const std::string& page) {
    return Openers().count(page) > 0;
}

// Without a world nothing is recorded, but the opener still runs. An empty opener counts as none:
// the request is logged and the result is false.
bool RequestPanel(const std::string& page, UILevel level, const std::string& detail) {
    if (PanelRequestLog* log = PanelRequests()) log->requests.push_back({page, level, detail});
    auto it = Openers().find(page);
    if (it != Openers().end() && it->second) {
        it->second(level, detail);
        return true;
    }
    Platform::Log::Info("面板 " + page + " 尚未接入界面, 请求已记录" +
                        (detail.empty() ? "" : " (" + detail + ")"));
    return false;
}

} // namespace Quillon
