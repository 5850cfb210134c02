#pragma once
// The JSON summary of a run (--report): simulated time, frames, the wallet, every building's
// level, the research running and done, the task stage, double income, the tutorial and the
// panels the managers asked for; visitors as their subsystem adds them; and a checksum of the
// world state, so that two runs can be compared without comparing every figure.
#include <nlohmann/json.hpp>
#include <string>

namespace Quillon {

class GameWorld;

nlohmann::json BuildReport(GameWorld& world);
// 16 hex digits over the state that makes up a game: the wallet, every building, item and staff
// level, constructions, research done and running, the task stage and rewards taken, and where
// each dog stands (to the centimetre, in no particular order). Two runs with the same seed and
// the same script give the same checksum; any purchase, level or step of a dog changes it.
std::string WorldChecksum(GameWorld& world);
bool WriteReport(GameWorld& world, const std::string& path);

} // namespace Quillon
