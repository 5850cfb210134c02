// The real executable, killed without warning: 30 times a headless game buys upgrades and writes
// a report every half second, and is SIGKILLed at a random moment. After each kill the store
// opens as it is, passes SQLite's integrity check, is not set aside, and holds at least what the
// last report written a second before the kill showed (every building and item level).
#include "TempDir.h"
#include "platform/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Quillon::Platform::SqliteSettingsStore;
using Quillon::Testing::TempDir;

namespace {

// prefix + number + suffix, appended step by step (GCC 12 warns falsely on the + chain).
std::string Numbered(const char* prefix, int number, const char* suffix = "") {
    std::string name = prefix;
    name += std::to_string(number);
    name += suffix;
    return name;
}

constexpr int kKills = 30;
constexpr const char* kStarting[] = {"前厅", "休息处", "金库"};

struct Item {
    std::string id;
    std::string building;
    int maxLevel = 0;
};

std::vector<Item> ItemsOfTheStartingBuildings() {
    std::ifstream in(std::string(QUILLON_CONTENT_DIR) + "/JsonData/BuildingItem.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<Item> items;
    for (const auto& row : table) {
        const std::string building = row.value("BuildingID", "");
        if (std::find(std::begin(kStarting), std::end(kStarting), building) == std::end(kStarting)) continue;
        items.push_back(
            {row.at("ID").get<std::string>(), building, static_cast<int>(row.at("Price").size())});
    }
    return items;
}

// A store past the tutorial, so that no start wipes it.
void SeedStore(const std::string& path) {
    SqliteSettingsStore store(path);
    store.SetInt("GuideID新手引导", 1);
    for (const char* id : kStarting)
        store.SetInt(std::string("BuildingLv") + id, 1);
}

// Buys what is left to buy, a purchase every 0.1 s and a numbered report every 0.5 s, then waits
// to be killed.
std::string BuyingScript(const std::vector<Item>& items, const SqliteSettingsStore& store,
                         const fs::path& reports) {
    std::string script = "add-money 1000000000000\n";
    int line = 0;
    for (const Item& item : items)
        for (int level = store.GetInt("BuildingItemLv" + item.id); level < item.maxLevel; ++level) {
            script += "buy-item " + item.id + "\nwait 0.1\n";
            if (++line % 5 == 0)
                script += "report " + (reports / Numbered("r", line, ".json")).string() + "\n";
        }
    for (int i = 0; i < 20; ++i)
        script += "wait 0.5\nreport " + (reports / Numbered("w", i, ".json")).string() + "\n";
    // Headless time runs thousands of times faster than the wall clock, so the last wait must
    // outlast the latest kill (2.4 s of wall time) at any simulation speed: ten simulated days.
    return script + "wait 864000\n";
}

pid_t StartGame(const std::string& dataDir, const std::string& script, int seed) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string seedText = std::to_string(seed);
    execl(QUILLON_EXE, QUILLON_EXE, "--headless", "--data-dir", dataDir.c_str(), "--script", script.c_str(),
          "--seed", seedText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verdict;
}

// The newest complete report written at least a second before `kill`.
std::optional<nlohmann::json> ReportBefore(const fs::path& reports, fs::file_time_type kill) {
    std::optional<nlohmann::json> newest;
    fs::file_time_type newestTime{};
    for (const auto& entry : fs::directory_iterator(reports)) {
        if (entry.path().extension() != ".json") continue;
        const auto written = entry.last_write_time();
        if (written > kill - std::chrono::seconds(1) || (newest && written <= newestTime)) continue;
        std::ifstream in(entry.path());
        auto report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_discarded()) continue; // reports are written whole; a broken one is a fault below
        newest = std::move(report);
        newestTime = written;
    }
    return newest;
}

int NotSetAside(const fs::path& dir) {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++found;
    return found;
}

TEST(KillTest, ThirtyHardKillsLoseNothingAReportShowedAndDamageNoStore) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const std::string storePath = (data / SqliteSettingsStore::kFileName).string();
    SeedStore(storePath);
    const std::vector<Item> items = ItemsOfTheStartingBuildings();
    ASSERT_FALSE(items.empty());
    std::mt19937 random(15);
    std::uniform_int_distribution<int> killAfterMs(400, 2400);
    int compared = 0;

    for (int run = 0; run < kKills; ++run) {
        const fs::path reports = dir.path() / Numbered("reports", run);
        fs::create_directories(reports);
        const std::string script = (dir.path() / Numbered("run", run, ".txt")).string();
        {
            SqliteSettingsStore store(storePath);
            std::ofstream(script) << BuyingScript(items, store, reports);
        }
        const pid_t pid = StartGame(data.string(), script, run);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        const auto killedAt = fs::file_time_type::clock::now();
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "run " << run << " ended by itself before the kill (status " << status << ")";

        EXPECT_EQ(IntegrityCheck(storePath), "ok") << "run " << run;
        SqliteSettingsStore store(storePath);
        EXPECT_TRUE(store.MovedAsidePath().empty()) << "run " << run;
        EXPECT_EQ(NotSetAside(data), 0) << "run " << run;
        EXPECT_EQ(store.GetInt("GuideID新手引导"), 1) << "run " << run;
        const auto report = ReportBefore(reports, killedAt);
        if (!report) continue; // killed before the first report was a second old
        ++compared;
        for (const auto& [id, level] : (*report)["buildingLevels"].items())
            EXPECT_GE(store.GetInt("BuildingLv" + id), level.get<int>()) << "run " << run << ", " << id;
        for (const auto& [id, level] : (*report)["itemLevels"].items())
            EXPECT_GE(store.GetInt("BuildingItemLv" + id), level.get<int>()) << "run " << run << ", " << id;
    }
    EXPECT_GE(compared, kKills / 2) << "most kills came after a report";
    SqliteSettingsStore store(storePath);
    int bought = 0;
    for (const Item& item : items)
        bought += store.GetInt("BuildingItemLv" + item.id);
    EXPECT_GT(bought, 0) << "the runs bought something";
    std::cout << kKills << " kills, " << compared << " compared with a report, " << bought
              << " item levels bought in all\n";
}

} // namespace
