#pragma once
// What the game needs of the publisher's SDK bundle: start-up, rewarded and interstitial
// advertisements, analytics events. SDKManager holds one proxy for the whole run.
#include "ads/AdsType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

// Named event parameters, in the order given.
using SDKParams = std::vector<std::pair<std::string, std::string>>;
using SDKResult = std::function<void(bool)>; // may be empty: then it is never called

class ISDKProxy {
public:
    virtual ~ISDKProxy() = default;
    virtual void Init(SDKResult result) = 0;
    virtual void ClearUserData() = 0;
    virtual void ShowRewardAds(AdsType adsType, SDKResult result) = 0;
    virtual void ShowFullAds() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const SDKParams* param) = 0;
};

} // namespace Quillon
