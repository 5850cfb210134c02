#pragma once
// The JSON summary of a run (--report): simulated time, frames, the wallet, every building's
// level and, as the subsystems add them, visitors, research and tasks.
#include <nlohmann/json.hpp>
#include <string>

namespace Quillon {

class GameWorld;

nlohmann::json BuildReport(GameWorld& world);
bool WriteReport(GameWorld& world, const std::string& path);

} // namespace Quillon
