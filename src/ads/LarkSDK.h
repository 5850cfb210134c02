#pragma once
// The proxy to the real advertising and analytics services: the world's IAdProvider and
// IAnalytics (an in-game ad screen and a JSON-lines event log on the desktop, instant recorded
// answers headless).
#include "ads/ISDKProxy.h"
#include "data/Config.h"

#include <optional>

namespace Quillon {

class LarkSDK final : public ISDKProxy {
public:
    void Init(SDKResult result) override;
    void ClearUserData() override {}
    void ShowRewardAds(AdsType adsType, SDKResult result) override;
    void ShowFullAds() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const SDKParams* param) override;

    int initCount() const { return initCount_; }

private:
    std::optional<GameConfig> _config;
    int initCount_ = 0;
};

} // namespace Quillon
