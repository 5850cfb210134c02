#include "ui/panels/StorePage.h"

#include "core/LocalizationManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Quillon {

bool IsSafeWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

namespace {
// The desktop's way to open a web page: xdg-open, started directly with the address as its
// only argument. The child is not waited for (the game never waits on the store).
bool OpenInBrowser(const std::string& url) {
    pid_t pid = 0;
    const std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {const_cast<char*>(program.c_str()), arg.data(), nullptr};
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Platform::Log::Warning("无法打开商店页面 (xdg-open 不可用): " + url);
        return false;
    }
    // Reap it when it has already finished; a still-running opener is left to itself.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}
} // namespace

bool OpenStorePage(const std::string& url) {
    if (!IsSafeWebAddress(url)) {
        Platform::Log::Error("商店页面地址无效, 未打开: <color=red>" + url + "</color>");
        return false;
    }
    Platform::Game* game = Platform::Game::Current();
    DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    if (device) device->openedPages.push_back(url);
    Platform::Log::Info("打开商店页面: " + url);
    if (device && device->openPage) return device->openPage(url);
    if (!game || game->headless()) return true;
    return OpenInBrowser(url);
}

} // namespace Quillon
