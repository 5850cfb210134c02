#pragma once
// Panels that the managers ask to open by name. Each request is recorded on the world (the run's
// report and the tests read them) and handed to the opener that the panel registered for its
// name, which builds the panel data from the request's detail; a panel without an opener is
// logged instead, so the managers work before every panel exists.
#include "core/UILevel.h"

#include <functional>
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

// Opens a panel for a request; process-wide like the templates (stateless functions only).
using PanelOpener = std::function<void(UILevel level, const std::string& detail)>;
void RegisterPanelOpener(const std::string& page, PanelOpener opener);
void UnregisterPanelOpener(const std::string& page);
bool HasPanelOpener(const std::string& page);

// Records the request and opens the panel through its opener; true when one opened it.
bool RequestPanel(const std::string& page, UILevel level, const std::string& detail = {});
PanelRequestLog* PanelRequests();

} // namespace Quillon
