#pragma once
// A balance run of the real game: the greedy BalancePlayer plays short sessions with the game
// closed in between, as a player's week goes (a long first session, then five short ones a
// day), each session a fresh start of the game on the same store and a simulated wall clock.
// The run writes what the player saw as JSON; tools/balance/report.py turns it into a page.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

struct BalanceRunOptions {
    int days = 7;
    uint64_t seed = 1;
    std::string contentDir;
    std::string assetsDir;
    std::string outPath;
    double step = 0.1; // frame length in seconds: the engine's largest, timers do not mind
};

// The sessions of a run of `days` days: (start, length) in seconds from the first start.
std::vector<std::pair<double, double>> BalanceSessions(int days);

// Plays the run and writes the JSON; the exit code (1 when the file cannot be written).
int RunBalance(const BalanceRunOptions& options);

} // namespace Quillon
