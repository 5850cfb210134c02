/*
 * Collects the figures of a game world into a JSON object and writes it to a file as indented
 * text. BuildReport only reads the world, and WriteReport calls it once the file has been opened.
 */
#include "core/WorldReport.h"

#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "platform/engine/Log.h"

#include <fstream>

namespace Quillon {

nlohmann::json BuildReport(GameWorld& world) {
    Platform::Game& game = world.game();
    nlohmann::json report;
    report["simulatedSeconds"] = game.time().time;
    report["frames"] = game.time().frameCount;
    // Without game data the report holds just the time and the frame count; these keys are then
    // absent, not zero.
    if (DataManager* data = GameEntry::Data()) {
        report["money"] = data->Money();
        report["diamonds"] = data->Diamond();
        report["incomePerMinute"] = data->AllBuildIncomeSpeed();
        // Starts as an object so that an empty building list is written as {} and not as null.
        nlohmann::json levels = nlohmann::json::object();
        for (const BuildingData& building : data->GetAllBuildingData()) levels[building.ID] = building.Level();
        report["buildingLevels"] = std::move(levels);
    }
    return report;
}

bool WriteReport(GameWorld& world, const std::string& path) {
    // Opening the file empties an existing report.
    std::ofstream out(path);
    if (!out) {
        Platform::Log::Error("cannot write report " + path);
        return false;
    }
    out << BuildReport(world).dump(2) << "\n";
    return static_cast<bool>(out);
}

} // namespace Quillon
