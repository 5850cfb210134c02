#pragma once
// Rotating backups of the stored settings, beside the store's file: "settings.backup-<local
// time>.db", the newest five. The game writes one at every start and one every hour of play;
// a store found damaged starts again from the newest backup that passes its checks.
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace Quillon::Platform {

class ISettingsStore;

namespace StoreBackups {

constexpr std::size_t kKept = 5;

// Writes a backup of `store` beside its file and removes the oldest beyond kKept. Answers the
// backup's path; empty, with an error in the log, when the store keeps no file or the copy
// could not be written.
std::string Write(const ISettingsStore& store, const std::string& why);
// The backups beside the store file at `storePath`, newest first.
std::vector<std::string> List(const std::string& storePath);

} // namespace StoreBackups

// Writes the start backup when it wakes and another after every hour of play (real time, so an
// accelerated run is not flooded with them). Added by the world when its store has a file.
class StoreBackupSchedule : public Component {
public:
    static constexpr double kPeriodSeconds = 3600.0;

    void Awake() override;
    void Update() override;
    int written() const { return written_; }

private:
    void Backup(const char* why);

    double sinceLast_ = 0.0;
    int written_ = 0;
};

} // namespace Quillon::Platform
