#pragma once
// The records' way to the player's progress. Every derived property of a record re-reads the
// stored settings through the hub on each evaluation (nothing is cached), and every write goes
// straight to the store before its event is sent. Without a running world reads answer their
// defaults and writes are dropped.
#include "core/EventID.h"
#include "core/EventParams.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillon::Progress {

// The world's stored settings and tables as they stand now. Two equal stamps mean that no stored
// value changed in between but tallies (which no figure reads), so a figure derived from them
// may be reused. A stamp without a store
// (no world running) is never reused.
struct StoreStamp {
    const void* store = nullptr;
    const void* tables = nullptr;
    uint64_t revision = 0;
    bool operator==(const StoreStamp&) const = default;
    bool Reusable(const StoreStamp& now) const { return now.store && *this == now; }
};
StoreStamp Stamp();

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);
double GetDouble(const std::string& key, double defaultValue = 0.0);
void SetDouble(const std::string& key, double value);
// Counts no derived figure reads (see GameDataManager::SetTallyInt).
void SetTallyInt(const std::string& key, int value);
void SetTallyDouble(const std::string& key, double value);

// The world's wall clock now, as an OLE Automation date of local time.
double NowOle();
// A stored date; now when the key is absent.
double GetDate(const std::string& key);
// Seconds from `fromOle` to `toOle`. Both dates are taken to the millisecond first, the
// resolution at which the game's dates are meaningful, so that a span of exactly 100 s between
// two stored dates reads 100 and not 99.99999.
double SecondsBetween(double fromOle, double toOle);
// Seconds from a stored date to now (negative when the date lies in the future).
double SecondsSince(double fromOle);

void Send(EventID eventID, const EventParams& params = {});
void PlaySound(const std::string& clip);

} // namespace Quillon::Progress
