#pragma once
// Panels that the managers ask to open. Each request is recorded on the world (the run's report
// and the tests read them) and, until the panel framework can open that panel by itself, logged.
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace Quillon {

struct PanelRequest {
    std::string page; // "Page_LiXian", "Page_UnLockBuilding_QueueIsFull", …
    UILevel level = UILevel::Common;
    std::string detail; // what the panel data would carry (a record ID, a camera token)
};

struct PanelRequestLog {
    std::vector<PanelRequest> requests;
    int Count(const std::string& page) const;
};

// Records the request and opens the panel when the game can; the world's log otherwise.
void RequestPanel(const std::string& page, UILevel level, const std::string& detail = {});
PanelRequestLog* PanelRequests();

} // namespace Quillon
