/*
 * Passes the records' reads, writes, events and sounds on to the managers that GameEntry hands
 * out, and takes the time from the current Game. The target is looked up again on each call and no
 * pointer is kept, so a manager that goes away between two calls is noticed by the null test.
 */
#include "data/Progress.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/GameDataManager.h"
#include "platform/engine/Game.h"
#include "platform/store/ISettingsStore.h"

#include <cmath>

namespace Quillon::Progress {

StoreStamp Stamp() {
    GameDataManager* data = GameEntry::GameData();
    // Null when there is no manager or the manager has no store; both give the empty stamp, which
    // Reusable rejects.
    const Platform::ISettingsStore* store = data ? data->Store() : nullptr;
    if (!store) return {};
    return {store, GameEntry::Data(), data->FiguresRevision(*store)};
}

int GetInt(const std::string& key, int defaultValue) {
    GameDataManager* data = GameEntry::GameData();
    return data ? data->GetInt(key, defaultValue) : defaultValue;
}

void SetInt(const std::string& key, int value) {
    if (GameDataManager* data = GameEntry::GameData()) data->SetInt(key, value);
}

bool GetBool(const std::string& key, bool defaultValue) {
    GameDataManager* data = GameEntry::GameData();
    return data ? data->GetBool(key, defaultValue) : defaultValue;
}

void SetBool(const std::string& key, bool value) {
    if (GameDataManager* data = GameEntry::GameData()) data->SetBool(key, value);
}

double GetDouble(const std::string& key, double defaultValue) {
    GameDataManager* data = GameEntry::GameData();
    return data ? data->GetDouble(key, defaultValue) : defaultValue;
}

void SetDouble(const std::string& key, double value) {
    if (GameDataManager* data = GameEntry::GameData()) data->SetDouble(key, value);
}

void SetTallyInt(const std::string& key, int value) {
    if (GameDataManager* data = GameEntry::GameData()) data->SetTallyInt(key, value);
}

void SetTallyDouble(const std::string& key, double value) {
    if (GameDataManager* data = GameEntry::GameData()) data->SetTallyDouble(key, value);
}

double NowOle() {
    Platform::Game* game = Platform::Game::Current();
    return game ? game->clock().NowOle() : 0.0;
}

double GetDate(const std::string& key) {
    // NowOle is evaluated before the lookup, so SecondsSince of an absent key comes out near 0.
    return GetDouble(key, NowOle());
}

double SecondsBetween(double fromOle, double toOle) {
    constexpr double kMsPerDay = 86400000.0;
    // Each end is rounded before the subtraction, because doubles counting days carry errors far
    // below a millisecond. A date of 1.5 becomes 129600000 ms, and 100 s later becomes 129700000,
    // which gives exactly 100.
    const double fromMs = std::round(fromOle * kMsPerDay);
    const double toMs = std::round(toOle * kMsPerDay);
    return (toMs - fromMs) / 1000.0;
}

double SecondsSince(double fromOle) {
    return SecondsBetween(fromOle, NowOle());
}

void Send(EventID eventID, const EventParams& params) {
    if (EventManager* bus = GameEntry::Event()) bus->Send(eventID, params);
}

void PlaySound(const std::string& clip) {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound(clip);
}

} // namespace Quillon::Progress
