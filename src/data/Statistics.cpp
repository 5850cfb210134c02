/*
 * Adds to running totals in the stored settings and keeps this run's share in a SessionFigures
 * object owned by the current game. Money and counts reach the store at once, while play time
 * gathers in the session until Flush moves it over. Read joins both sources and derives the rest
 * from the building and research tables.
 */
#include "data/Statistics.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "data/Progress.h"
#include "platform/engine/Game.h"

#include <memory>

namespace Quillon::Statistics {

namespace {

// This run's figures; one per game, so two worlds (tests, a restart) never share them.
struct SessionFigures {
    double moneyEarned = 0.0;
    double seconds = 0.0;
    // The part of `seconds` not yet added to the stored total; Flush sets it back to 0, while
    // `seconds` keeps growing for the whole run.
    double unsavedSeconds = 0.0;
};

// Seconds of play gathered before one store write.
constexpr double kFlushEverySeconds = 10.0;

SessionFigures* Session() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    // Created on first use and handed to the game, so the raw pointer returned is not an owner.
    if (auto* session = game->FindService<SessionFigures>()) return session;
    auto session = std::make_shared<SessionFigures>();
    game->SetService<SessionFigures>(session);
    return session.get();
}

void AddInt(const std::string& key, int amount) {
    // The tally setters keep these frequent writes from making a StoreStamp out of date.
    Progress::SetTallyInt(key, Progress::GetInt(key, 0) + amount);
}

} // namespace

void AddMoneyEarned(double amount) {
    // Spending does not lower the lifetime total, nor does a zero amount cost a write.
    if (amount <= 0.0) return;
    Progress::SetTallyDouble(kMoneyEarned, Progress::GetDouble(kMoneyEarned, 0.0) + amount);
    if (SessionFigures* session = Session()) session->moneyEarned += amount;
}

void CountService(std::string_view buildingID) {
    if (buildingID.empty()) return;
    const std::string id(buildingID);
    AddInt(kServedPrefix + id, 1);
    // A front hall service counts twice, under its own building key and in the total of dogs.
    if (id == "前厅") AddInt(kDogsServed, 1);
}

void CountAdWatched() {
    AddInt(kAdsWatched, 1);
}

void AddSecondsPlayed(double seconds) {
    SessionFigures* session = Session();
    if (!session || seconds <= 0.0) return;
    session->seconds += seconds;
    session->unsavedSeconds += seconds;
    // With frames of 0.25 s, the 40th call reaches 10 and writes once.
    if (session->unsavedSeconds >= kFlushEverySeconds) Flush();
}

void Flush() {
    SessionFigures* session = Session();
    if (!session || session->unsavedSeconds <= 0.0) return;
    // At the end of a run the store's manager may be gone before the caller: then the last
    // seconds are not kept (the hub would still point at it).
    if (!GameDataManager::Existing()) return;
    Progress::SetTallyDouble(kSecondsPlayed,
                             Progress::GetDouble(kSecondsPlayed, 0.0) + session->unsavedSeconds);
    // Cleared only after the write, so no second is counted twice; the early returns above leave
    // the seconds waiting.
    session->unsavedSeconds = 0.0;
}

void NoteIncome(double perMinute) {
    // Writes only when the record is beaten, so an equal or lower income costs one read.
    if (perMinute > Progress::GetDouble(kBestIncome, 0.0)) Progress::SetTallyDouble(kBestIncome, perMinute);
}

StatisticsFigures Read() {
    StatisticsFigures f;
    const SessionFigures* session = Session();
    f.moneyEarned = Progress::GetDouble(kMoneyEarned, 0.0);
    f.moneyEarnedSession = session ? session->moneyEarned : 0.0;
    f.dogsServed = Progress::GetInt(kDogsServed, 0);
    // The stored total lags behind by the unsaved part: 120 stored and 4 waiting read as 124.
    f.secondsPlayed = Progress::GetDouble(kSecondsPlayed, 0.0) + (session ? session->unsavedSeconds : 0.0);
    f.secondsSession = session ? session->seconds : 0.0;
    f.bestIncomePerMinute = Progress::GetDouble(kBestIncome, 0.0);
    f.adsWatched = Progress::GetInt(kAdsWatched, 0);
    DataManager* data = GameEntry::Data();
    // Without tables the counted figures are still returned; the derived ones stay 0 and the map
    // empty.
    if (!data) return f;
    for (const BuildingData& building : data->GetAllBuildingData()) {
        const int served = Progress::GetInt(kServedPrefix + building.ID, 0);
        // Buildings that have served nobody get no entry, so a missing key means 0.
        if (served > 0) f.servedByBuilding[building.ID] = served;
        ++f.buildingsTotal;
        if (building.IsUnlocked()) ++f.buildingsBuilt;
        f.ranksReached += building.Level();
        f.ranksTotal += building.MaxLevel;
    }
    for (const StudyItemData& item : data->GetAllStudyItemData()) {
        ++f.researchTotal;
        if (item.IsStudied()) ++f.researchDone;
    }
    return f;
}

} // namespace Quillon::Statistics
