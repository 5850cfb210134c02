#pragma once
// The advertising service: rewarded advertisements by placement name and interstitials. A
// rewarded request answers with exactly one of its two callbacks, later and on the main thread
// (the game pays in onWatched and nothing in onFailed).
#include <functional>
#include <string>

namespace Quillon::Platform {

class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onWatched,
                              std::function<void()> onFailed) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

} // namespace Quillon::Platform
