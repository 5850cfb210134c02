/*
 * Stands between the game and the SDK proxy, adding the rules that hold whichever proxy is used. A
 * rewarded request first gets its result wrapped for the statistics, then passes the test switch
 * and the network check before it reaches the proxy. Events go to the proxy and the log, and
 * one-time events are also marked in the saved game data.
 */
#include "ads/SDKManager.h"

#include "ads/AdServices.h"
#include "ads/LarkSDK.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "data/ConfigManager.h"
#include "data/GameDataManager.h"
#include "data/Statistics.h"
#include "platform/engine/Log.h"

namespace Quillon {

SDKManager* GameEntry::SDK() {
    return SDKManager::Instance();
}

namespace {
constexpr const char* kOnceEventPrefix = "eventID_";
}

void SDKManager::OnSingletonInit() {
    if (Platform::Game* game = Platform::Game::Current()) EnsureAdServices(*game);
    _sdk = std::make_unique<LarkSDK>();
    const ConfigManager* config = GameEntry::Config();
    const TestConfig* test = config ? config->GetConfig<TestConfig>() : nullptr;
    // Copied, so later checks do not depend on the config manager; without a loaded config the
    // defaults of TestConfig apply.
    _testConfig = test ? *test : TestConfig{};
}

void SDKManager::Init(SDKResult result) {
    if (_sdk) _sdk->Init(std::move(result));
}

void SDKManager::ClearUserData() {
    if (_sdk) _sdk->ClearUserData();
}

bool SDKManager::IsNetworkReachability() const {
    Platform::Game* game = Platform::Game::Current();
    const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    // With no game or no device information the network counts as reachable, so the request goes
    // on to the proxy.
    return device ? device->networkReachable : true;
}

void SDKManager::ShowRewardAds(AdsType adsType, SDKResult result) {
    Platform::Log::Info("请求播放激励广告<color=yellow>" + std::string(EnumName(adsType)) + "</color>");
    // An advertisement watched to the end counts for the statistics, whoever asked for it.
    result = [back = std::move(result)](bool watched) {
        if (watched) Statistics::CountAdWatched();
        if (back) back(watched);
    };
    // Checked before the network, so with advertisements switched off the reward is granted
    // offline too, and counted as watched.
    if (!_testConfig.AdOpen) {
        Platform::Log::Info("测试模式,直接发放激励广告奖励");
        if (result) result(true);
        return;
    }
    if (!IsNetworkReachability()) {
        Platform::Log::Info("没网络,无法播放激励广告");
        if (result) result(false);
        return;
    }
    if (_sdk)
        _sdk->ShowRewardAds(adsType, std::move(result));
    else if (result)
        result(false);
}

void SDKManager::ShowFullAds() {
    Platform::Log::Info("请求播放插页广告");
    if (!_testConfig.AdOpen) {
        Platform::Log::Info("测试模式,跳过插页广告");
        return;
    }
    if (_sdk) _sdk->ShowFullAds();
}

void SDKManager::SendGuideEvent(int stepID) {
    // These parameters live only until this method returns, so a proxy must copy what it wants to
    // keep.
    const SDKParams param{{"id", std::to_string(stepID)}};
    SendEvent("guide", &param);
}

void SDKManager::SendEvent(const std::string& eventName) {
    if (_sdk) _sdk->SendEvent(eventName);
    Platform::Log::Info("上报埋点:" + eventName);
}

void SDKManager::SendEvent(const std::string& eventName, const SDKParams* param) {
    if (_sdk) _sdk->SendEvent(eventName, param);
    std::string line = "上报埋点:" + eventName;
    if (param)
        for (const auto& [key, value] : *param)
            line += "\n" + key + "****" + value;
    Platform::Log::Info(line);
}

void SDKManager::SendOnceEvent(const std::string& eventName, const SDKParams* param) {
    GameDataManager* data = GameEntry::GameData();
    const std::string key = kOnceEventPrefix + eventName;
    // An event named "first" is marked under "eventID_first". Without game data there is no mark
    // to find, and the event is sent on every call.
    if (data && data->HasKey(key)) return;
    if (_sdk) _sdk->SendEvent(eventName, param);
    if (data) data->SetBool(key, true);
}

} // namespace Quillon
