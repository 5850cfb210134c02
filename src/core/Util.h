#pragma once
// Shared helpers of the game: file access to the shipped content, the number formats, the
// money counter's roll-up and small conveniences. A plain object created on first access.
#include "core/AppPaths.h"
#include "core/EnumNames.h"
#include "core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routines.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quillon::Platform {
class Tween;
class Sequence;
class Text;
class Image;
class RectTransform;
} // namespace Quillon::Platform

namespace Quillon {

class Util {
public:
    // The world's instance (created on first access, lives as long as the world).
    static Util* Instance();

    // The read-only content folder joined with filePath.
    std::string GetStreamingAssetsPath(const std::string& filePath) const;
    // The whole file as text; nothing (and an error in the log) when it cannot be read.
    std::optional<std::string> __ReadFromStreamAssets(const std::string& jsonFilePath) const;
    // The content file "JsonData/<jsonName>.json" as text (see DataManager for the parsing).
    std::optional<std::string> ReadJsonDataText(const std::string& jsonName) const;

    std::string Num2String(double num) const { return Quillon::Num2String(num); }
    std::string Second2Times(int second) const { return Quillon::Second2Times(second); }
    int Second2Diamond(int second) const { return Quillon::Second2Diamond(second); }

    // Vibration: only when the stored flag "Vibrate" (default on) allows it.
    bool IsEnableVibrate() const;
    void SetEnableVibrate(bool enable);
    void Vibrate(long power) const;
    // Whether the device has a vibration motor (the settings offer the switch only then).
    static bool HasVibrator();

    // The money counter's roll-up: counts the text from start to end in 0.3 s (whole numbers),
    // keeping the vault bar (when given) at the current value over the vault capacity, then
    // shows the abbreviated end value and calls onComplete. With start >= end it only calls
    // onComplete. Returns the running tween (nullptr when nothing runs).
    std::shared_ptr<Platform::Tween> RunText(Platform::Text* text, double startValue, double endValue,
                                             const std::function<void()>& onComplete = {},
                                             Platform::Image* Img = nullptr);

    // Panel transitions. Each stops the panel's running tweens first where it says so; real time
    // means the game's time scale does not touch them.
    // Pop-in of a dialog: opaque, scale 0, then 1.1, 0.96, 1 (real time); onUpdate at every step.
    std::shared_ptr<Platform::Sequence> DoScale(Platform::Transform* transBg,
                                                std::function<void()> onUpdate = {},
                                                std::function<void()> onComplete = {});
    // Fade out and shrink to 0 in 0.25 s (real time).
    std::shared_ptr<Platform::Sequence> DoHide(Platform::Transform* transBg,
                                               std::function<void()> onComplete = {});
    // A bottom sheet slides up from below its anchor (real time) …
    std::shared_ptr<Platform::Sequence> DoRectMoveUp(Platform::RectTransform* rect,
                                                     std::function<void()> onComplete = {});
    // … and back down (game time).
    std::shared_ptr<Platform::Sequence> DoRectMoveDown(Platform::RectTransform* rect,
                                                       std::function<void()> onComplete = {});
    // A panel drops in from above the screen, and goes back up (real time).
    std::shared_ptr<Platform::Sequence> DoAnimInstudyCome(Platform::RectTransform* rect,
                                                          std::function<void()> onComplete = {});
    std::shared_ptr<Platform::Sequence> DoAnimInstudyHide(Platform::RectTransform* rect,
                                                          std::function<void()> onComplete = {});

    // True with a mobile-data or Wi-Fi connection (logged); false, logged, without one.
    bool IsNetworkReachability() const;

    template <class T> static T* GetOrAddComponent(Platform::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }
};

namespace UtilExtension {
std::string double2String(double value);
std::string int2String(int value);
std::string float2String(float value);

// Calls callback once after `delay` seconds of game time. `obj` is not used. The returned id
// stops it through the world's routines.
Platform::RoutineId Delay2Do(const void* obj, float delay, std::function<void()> callback);
void StopDelay(Platform::RoutineId id);

template <class T> T* GetOrAddComponent(Platform::GameObject* obj) {
    return Util::GetOrAddComponent<T>(obj);
}

// The image shows the icon of that name from the icon atlas.
void SetIcon(Platform::Image* image, const std::string& iconName);

void ReportUnknownEnumName(std::string_view name);
// Parses an enumeration member by name; nothing (and an error in the log) for an unknown name.
template <class T> std::optional<T> string2Enum(std::string_view name) {
    auto value = EnumFromName<T>(name);
    if (!value) ReportUnknownEnumName(name);
    return value;
}
} // namespace UtilExtension

} // namespace Quillon
