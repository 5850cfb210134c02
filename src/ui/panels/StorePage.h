#pragma once
// Opens the game's page in the store through the device: every request is recorded on the
// device service (tests read it); on the desktop the page opens in the user's browser. Only
// http(s) addresses without spaces or control characters are handed on, and never through a
// shell, so a bad build setting cannot run anything.
#include <string>

namespace Quillon {

// True when the address was handed to the device.
bool OpenStorePage(const std::string& url);
bool IsSafeWebAddress(const std::string& url);

} // namespace Quillon
