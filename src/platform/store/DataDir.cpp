/*
 * Resolves the folder for stored data by trying XDG_DATA_HOME, then the home folder, then the
 * working folder, and creates it before handing back its path. The path is returned even when
 * creation failed, so a caller learns of that from the log or by calling EnsureDataDir itself.
 */
#include "platform/store/DataDir.h"

#include "platform/engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace Quillon::Platform {
namespace fs = std::filesystem;

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, and a string must not be built from null. Unset and
    // empty thus look alike, and callers test only for empty.
    return value ? std::string(value) : std::string();
}

// $HOME, else the account's home from the password database (services started without HOME).
std::string HomeDir() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return home;
    // An account without an entry gives a null pointer, so both it and its folder are tested
    // before use.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
    return {};
}

fs::path DataHome() {
    const fs::path xdg = EnvironmentValue("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg;
    const std::string home = HomeDir();
    if (home.empty()) {
        Log::Warning(
            "stored settings: neither XDG_DATA_HOME nor a home folder is known; using the working folder");
        std::error_code ec;
        return fs::current_path(ec) / ".local" / "share";
    }
    return fs::path(home) / ".local" / "share";
}

} // namespace

bool EnsureDataDir(const std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        Log::Error("stored settings: cannot create the data folder " + dir + ": " + ec.message());
        return false;
    }
    return true;
}

std::string DefaultDataDir() {
    const std::string dir = (DataHome() / "quillon").string();
    EnsureDataDir(dir);
    return dir;
}

} // namespace Quillon::Platform
