#pragma once
// The JSON summary of a run (--report): simulated time, frames, the wallet, every building's
// level, the research running and done, the task stage, double income, the tutorial and the
// panels the managers asked for; visitors as their subsystem adds them.
#include <nlohmann/json.hpp>
#include <string>

namespace Quillon {

class GameWorld;

nlohmann::json BuildReport(GameWorld& world);
bool WriteReport(GameWorld& world, const std::string& path);

} // namespace Quillon
