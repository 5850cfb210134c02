#pragma once
// What the command line asked for.
#include <chrono>
#include <cstdint>
#include <string>

namespace Quillon {

struct AppOptions {
    std::string executablePath;
    bool headless = false;
    double seconds = 0.0;
    uint64_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    std::string configDir;
    std::string reportPath;
    std::string language;
    std::string screenshotPath;
    double screenshotAfter = 3.0;
    double timeScale = 1.0;
    std::string logFile;
    std::string scriptPath;
    int msaa = -1; // samples a pixel of the world; -1: the player's picture quality decides
    // When main began, the start of the windowed start-up's timeline.
    std::chrono::steady_clock::time_point mainStarted = std::chrono::steady_clock::now();
};

// Runs the game as the options say (window, or headless when asked or when there is no window
// support) and returns the exit code.
int RunGame(const AppOptions& options);

} // namespace Quillon
