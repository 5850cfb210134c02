/*
 * Passes the game's advertising and analytics requests to whichever services the current world
 * holds. Both are looked up afresh on each call, so the proxy keeps no pointer to them and works
 * with a service installed later. A missing advertising service counts as no advertisement ready;
 * a missing analytics service leaves just the log line.
 */
#include "ads/LarkSDK.h"

#include "ads/services/IAdProvider.h"
#include "ads/services/IAnalytics.h"
#include "core/GameEntry.h"
#include "data/ConfigManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Quillon {

namespace {
// Null when there is no current game or no such service, so callers check before use.
Platform::IAdProvider* Ads() {
    Platform::Game* game = Platform::Game::Current();
    return game ? game->FindService<Platform::IAdProvider>() : nullptr;
}
Platform::IAnalytics* Analytics() {
    Platform::Game* game = Platform::Game::Current();
    return game ? game->FindService<Platform::IAnalytics>() : nullptr;
}
// Null and empty parameters both give "{}"; id=3 and step=4 give "{id:3, step:4}".
std::string ParamsText(const SDKParams* param) {
    std::string text = "{";
    if (param) {
        bool first = true;
        for (const auto& [key, value] : *param) {
            if (!first) text += ", ";
            first = false;
            text += key + ":" + value;
        }
    }
    return text + "}";
}
} // namespace

// Start-up calls this twice per launch; every call answers true and re-reads the config.
void LarkSDK::Init(SDKResult result) {
    ++initCount_;
    Platform::Log::Info(initCount_ == 1 ? "SDK初始化" : "SDK再次初始化");
    // The answer goes out before the config is read, so a callback must not count on this call's
    // config being in place.
    if (result) result(true);
    const ConfigManager* config = GameEntry::Config();
    const GameConfig* gameConfig = config ? config->GetConfig<GameConfig>() : nullptr;
    // The config is copied, with a default one standing in when none is loaded, so it is filled
    // after every Init.
    _config = gameConfig ? std::optional<GameConfig>(*gameConfig) : std::optional<GameConfig>(GameConfig{});
}

// With nothing ready the answer is false, given before this returns. Otherwise each outcome's
// callback holds its own copy of the result.
void LarkSDK::ShowRewardAds(AdsType adsType, SDKResult result) {
    Platform::IAdProvider* ads = Ads();
    if (!ads || !ads->IsRewardedReady()) {
        Platform::Log::Info("激励广告未准备好");
        if (result) result(false);
        return;
    }
    // The result may arrive after the asking panel closed: the callbacks own what they need.
    ads->ShowRewarded(
        std::string(EnumName(adsType)),
        [result] {
            if (result) result(true);
        },
        [result] {
            if (result) result(false);
        });
}

void LarkSDK::ShowFullAds() {
    Platform::IAdProvider* ads = Ads();
    if (ads && ads->IsInterstitialReady())
        ads->ShowInterstitial();
    else
        Platform::Log::Info("插页广告未准备好");
}

void LarkSDK::SendEvent(const std::string& eventName) {
    if (Platform::IAnalytics* analytics = Analytics()) analytics->Track(eventName, {});
    Platform::Log::Info("埋点数据上报----eventName:" + eventName);
}

void LarkSDK::SendEvent(const std::string& eventName, const SDKParams* param) {
    // Null parameters are tracked as an empty property set.
    if (Platform::IAnalytics* analytics = Analytics())
        analytics->Track(eventName,
                         param ? Platform::AnalyticsProperties(*param) : Platform::AnalyticsProperties{});
    Platform::Log::Info("埋点数据上报----eventName:" + eventName + "----参数:" + ParamsText(param));
}

} // namespace Quillon
