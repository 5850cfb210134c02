#include "core/WorldReport.h"

#include "core/GameWorld.h"
#include "platform/engine/Log.h"

#include <fstream>

namespace Quillon {

nlohmann::json BuildReport(GameWorld& world) {
    Platform::Game& game = world.game();
    nlohmann::json report;
    report["simulatedSeconds"] = game.time().time;
    report["frames"] = game.time().frameCount;
    return report;
}

bool WriteReport(GameWorld& world, const std::string& path) {
    std::ofstream out(path);
    if (!out) {
        Platform::Log::Error("cannot write report " + path);
        return false;
    }
    out << BuildReport(world).dump(2) << "\n";
    return static_cast<bool>(out);
}

} // namespace Quillon
