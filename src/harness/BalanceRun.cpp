/*
 * Plays a series of separate game sessions on one simulated calendar and saves what happened as
 * JSON. BalanceSessions supplies the start and length of each session; RunBalance builds a fresh
 * GameWorld for each, attaches a BalancePlayer and runs frames for that length. Two objects
 * outlive the sessions: the in-memory store, which carries the save from one game to the next, and
 * the BalanceLog, which collects events, samples and totals. The per-session summaries, the log
 * and the last world report are then joined into one document.
 */
#include "harness/BalanceRun.h"

#include "core/GameWorld.h"
#include "harness/BalancePlayer.h"
#include "harness/WorldReport.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/store/MemorySettingsStore.h"
#include "visitors/DoggyManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace Quillon {

namespace {

// Session starts and lengths are in seconds, so the day, hour and minute values below are
// converted in BalanceSessions.
constexpr double kDay = 86400.0;
constexpr double kFirstSessionMinutes = 30.0;
constexpr double kSessionMinutes = 12.0;
// Session starts in hours after 08:00: 08:00, 12:30, 17:00, 20:00 and 22:30.
constexpr double kSessionHours[] = {0.0, 4.5, 9.0, 12.0, 14.5};
// A session counts as idle when the player found nothing to do for this share of it.
constexpr double kIdleShare = 0.8;

// The store as the tutorial leaves it: the tutorial done, the three starting buildings and the
// feeding area it builds (paid from its top-up to 1 500, finished with the starting diamond).
void SeedFinishedTutorial(Platform::ISettingsStore& store) {
    store.SetInt("GuideID新手引导", 1);
    store.SetInt("BoolCompleteAllXinShou", 1);
    // RunBalance marks the same four IDs as level 1 in log.levels. Keep both lists alike, or a
    // building seeded here would not count as already seen.
    for (const char* id : {"前厅", "休息处", "金库", "喂食区"})
        store.SetInt(std::string("BuildingLv") + id, 1);
    store.SetString("Money", "500");
    // Starting from zero diamonds lets RunBalance work out the earned total from what is held and
    // spent, with no opening balance to subtract.
    store.SetString("Diamond", "0");
}

// Starting from json::array() makes an empty log come out as [] rather than null.
nlohmann::json EventsJson(const BalanceLog& log) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : log.events)
        out.push_back(
            {{"wall", e.wall}, {"play", e.play}, {"kind", e.kind}, {"id", e.id}, {"level", e.level}});
    return out;
}

nlohmann::json SamplesJson(const BalanceLog& log) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& s : log.samples)
        out.push_back({{"wall", s.wall},
                       {"play", s.play},
                       {"money", s.money},
                       {"capacity", s.capacity},
                       {"income", s.income},
                       {"diamonds", s.diamonds},
                       {"acted", s.affordable},
                       {"angry", s.angry}});
    return out;
}

} // namespace

// The pairs come out in rising order of start, so the simulated calendar moves forward from
// session to session.
std::vector<std::pair<double, double>> BalanceSessions(int days) {
    std::vector<std::pair<double, double>> sessions;
    for (int day = 0; day < days; ++day)
        for (double hours : kSessionHours) {
            const double minutes = day == 0 && hours == 0.0 ? kFirstSessionMinutes : kSessionMinutes;
            // The 12:30 session of the second day gives 1 * 86400 + 4.5 * 3600 = 102600 seconds,
            // with a length of 12 * 60 = 720. Only the very first session gets 30 * 60 = 1800.
            sessions.emplace_back(day * kDay + hours * 3600.0, minutes * 60.0);
        }
    return sessions;
}

int RunBalance(const BalanceRunOptions& options) {
    // A week of play logs a great deal; the console keeps the warnings and the day marks.
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Warning);
    // Shared ownership keeps the save alive when a session's GameWorld is destroyed, so the next
    // one continues from it.
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    SeedFinishedTutorial(*store);
    // A fixed first start keeps the simulated dates independent of the day the run is made.
    const double firstStart = Platform::OleDate::FromCivil({2026, 3, 2, 8, 0, 0.0});
    BalanceLog log;
    // What the tutorial leaves counts as seen.
    for (const char* id : {"前厅", "休息处", "金库", "喂食区"})
        log.levels[id] = 1;
    nlohmann::json sessions = nlohmann::json::array();
    nlohmann::json finalReport;
    double played = 0.0;
    int index = 0;
    for (const auto& [start, length] : BalanceSessions(options.days)) {
        WorldOptions world;
        world.paths.contentDir = options.contentDir;
        world.paths.assetsDir = options.assetsDir;
        // Each session gets its own seed, yet the whole run can be repeated: with seed 1 the
        // sessions use 1, 2, 3 and so on.
        world.seed = options.seed + static_cast<uint64_t>(index++);
        world.headless = true;
        world.store = store;
        // The clock jumps straight to this session's start, so the hours since the last one appear
        // to the game as time away.
        world.clock =
            std::make_unique<Platform::SimulatedClock>(Platform::OleDate::AddSeconds(firstStart, start));
        GameWorld game(std::move(world));
        game.Start();
        auto* player = game.game().scene().CreateGameObject("BalancePlayer")->AddComponent<BalancePlayer>();
        // Set this before any frame runs, because the player already thinks on its first frame.
        player->log = &log;
        log.wallOffset = start;
        log.playOffset = played;
        // log.actions counts over the whole run, so the session's own number is the difference
        // from this value.
        const int actionsBefore = log.actions;
        game.game().RunFor(length, options.step);
        // The player puts the phone away: the game loses focus (and stamps the time), then closes.
        game.game().QueueFocus(false);
        // The focus change is only queued, so one more frame is run to let the game handle it
        // before it is destroyed.
        game.game().Frame(options.step);
        const double idle = player->LongestIdle();
        nlohmann::json angry = nlohmann::json::object();
        if (const DoggyManager* doggies = DoggyManager::Existing())
            for (const auto& [id, count] : doggies->AngryByBuilding())
                angry[id] = count;
        const int actions = log.actions - actionsBefore;
        // Having done nothing counts as idle whatever the longest gap was. Otherwise a 720 second
        // session is idle from a gap of 0.8 * 720 = 576 seconds.
        sessions.push_back({{"start", start},
                            {"length", length},
                            {"day", static_cast<int>(start / kDay) + 1},
                            {"actions", actions},
                            {"longestIdle", idle},
                            {"idle", actions == 0 || idle >= kIdleShare * length},
                            {"angryBy", std::move(angry)}});
        played += length;
        // Built while the game still exists and overwritten each time, so the last session's
        // report is the one that remains.
        finalReport = BuildReport(game);
        std::printf("balance run: day %d %02d:%02d, %d actions, longest idle %.1f min\n",
                    static_cast<int>(start / kDay) + 1, 8 + static_cast<int>(std::fmod(start, kDay) / 3600),
                    static_cast<int>(std::fmod(start, 3600.0) / 60), actions, idle / 60.0);
        std::fflush(stdout);
    }
    // Read before finalReport is moved into the output. Earned is held plus both kinds of
    // spending: 12 held, 30 on staff and 8 on timers give 50.
    const double held = finalReport.value("diamonds", 0.0);
    nlohmann::json out = {{"days", options.days},
                          {"seed", options.seed},
                          {"sessions", std::move(sessions)},
                          {"events", EventsJson(log)},
                          {"samples", SamplesJson(log)},
                          {"deadEnds", log.deadEnds},
                          {"diamonds",
                           {{"held", held},
                            {"spentOnStaff", log.diamondsSpentOnStaff},
                            {"spentOnTimers", log.diamondsSpentOnTimers},
                            {"earned", held + log.diamondsSpentOnStaff + log.diamondsSpentOnTimers}}},
                          {"finalReport", std::move(finalReport)}};
    std::ofstream file(options.outPath);
    if (!file) {
        Platform::Log::Error("cannot write balance run " + options.outPath);
        return 1;
    }
    file << out.dump(1) << "\n";
    return file ? 0 : 1;
}

} // namespace Quillon
