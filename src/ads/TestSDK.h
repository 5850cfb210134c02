#pragma once
// A proxy that answers everything locally: every advertisement is watched, analytics go nowhere,
// clearing user data wipes the stored settings.
#include "ads/ISDKProxy.h"

namespace Quillon {

class TestSDK final : public ISDKProxy {
public:
    void Init(SDKResult result) override;
    void ClearUserData() override;
    void ShowRewardAds(AdsType adsType, SDKResult result) override;
    void ShowFullAds() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const SDKParams*) override {}
};

} // namespace Quillon
