/*
 * Gives the game's code one shared helper object plus free functions for content files, vibration
 * and delayed calls. Nearly everything starts from Platform::Game::Current() and looks up a
 * service there, so each call has a fallback for when no game is running. Content reads go from a
 * bare name to a path under the content folder and then to the file's text.
 */
#include "core/Util.h"

#include "core/LocalizationManager.h"
#include "data/GameDataManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <sstream>

namespace Quillon {

// The game owns the instance as a service, so a new game gets a new one. Returns nullptr when no
// game is current.
Util* Util::Instance() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (Util* existing = game->FindService<Util>()) return existing;
    game->SetService<Util>(std::make_shared<Util>());
    return game->FindService<Util>();
}

std::string Util::GetStreamingAssetsPath(const std::string& filePath) const {
    Platform::Game* game = Platform::Game::Current();
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    // Without AppPaths, or with an empty contentDir, the root is the relative folder "content",
    // which depends on the working directory.
    const std::string root = paths && !paths->contentDir.empty() ? paths->contentDir : std::string("content");
    return root + "/" + filePath;
}

std::optional<std::string> Util::__ReadFromStreamAssets(const std::string& jsonFilePath) const {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream in(jsonFilePath, std::ios::binary);
    if (!in) {
        Platform::Log::Error("cannot read content file " + jsonFilePath);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Util::ReadJsonDataText(const std::string& jsonName) const {
    return __ReadFromStreamAssets(GetStreamingAssetsPath("JsonData/" + jsonName + ".json"));
}

bool Util::IsEnableVibrate() const {
    GameDataManager* data = GameDataManager::Instance();
    // Without a data manager the answer matches the stored flag's default, on.
    return data ? data->GetBool("Vibrate", true) : true;
}

bool Util::HasVibrator() {
    Platform::Game* game = Platform::Game::Current();
    const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    return device && device->hasVibrator;
}

void Util::SetEnableVibrate(bool enable) {
    if (GameDataManager* data = GameDataManager::Instance()) data->SetBool("Vibrate", enable);
}

void Util::Vibrate(long power) const {
    if (!IsEnableVibrate()) return;
    Platform::Game* game = Platform::Game::Current();
    DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    // A desktop has no vibration motor; the request is only logged there, for testers.
    if (!device || !device->hasVibrator) {
        Platform::Log::Info("vibrate " + std::to_string(power) + " ms");
        return;
    }
    // The request is recorded even when no vibrate callback is set.
    device->vibrations.push_back(power);
    if (device->vibrate) device->vibrate(power);
}

namespace UtilExtension {

std::string double2String(double value) {
    return Num2String(value);
}
std::string int2String(int value) {
    return Num2String(static_cast<double>(value));
}
std::string float2String(float value) {
    return Num2String(static_cast<double>(value));
}

Platform::RoutineId Delay2Do(const void* /*obj*/, float delay, std::function<void()> callback) {
    Platform::Game* game = Platform::Game::Current();
    // Without a game nothing is scheduled, callback is dropped and the id is 0.
    if (!game) return 0;
    return game->routines().Delay(nullptr, delay, std::move(callback));
}

void StopDelay(Platform::RoutineId id) {
    if (Platform::Game* game = Platform::Game::Current()) game->routines().Stop(id);
}

void ReportUnknownEnumName(std::string_view name) {
    Platform::Log::Error("unknown enumeration member: " + std::string(name));
}

} // namespace UtilExtension
} // namespace Quillon
