#pragma once
// The game's single door to advertising and analytics: rewarded advertisements by placement
// with a yes/no result, interstitials, analytics events. With the test switch AdOpen off every
// rewarded request pays at once.
#include "ads/ISDKProxy.h"
#include "core/ManagerSingleton.h"
#include "data/Config.h"

#include <memory>

namespace Quillon {

class SDKManager : public ManagerSingleton<SDKManager> {
public:
    static constexpr const char* kSingletonName = "SDKManager";

    void OnSingletonInit() override;

    void Init(SDKResult result = nullptr);
    void ClearUserData();
    void ShowRewardAds(AdsType adsType, SDKResult result);
    void ShowFullAds();
    void SendGuideEvent(int stepID);
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const SDKParams* param);
    void SendOnceEvent(const std::string& eventName, const SDKParams* param);

    // Tests and tools swap the proxy (the game keeps the one chosen at creation).
    void SetProxy(std::unique_ptr<ISDKProxy> proxy) { _sdk = std::move(proxy); }
    ISDKProxy* Proxy() const { return _sdk.get(); }
    const TestConfig& Test() const { return _testConfig; }
    void SetAdOpen(bool open) { _testConfig.AdOpen = open; }

private:
    bool IsNetworkReachability() const;

    std::unique_ptr<ISDKProxy> _sdk;
    TestConfig _testConfig;
};

} // namespace Quillon
